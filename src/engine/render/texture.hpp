#pragma once

#include <span>
#include <string_view>

#include "engine/core/shared.hpp"
#include "engine/render/gpu_name.hpp"
#include "engine/render/image.hpp"

namespace engine {

/// A picture to draw with, smoothly filtered and clamped at its edges; (0, 0) is its top left. It works with no
/// display too: pixels reach the graphics card when first drawn.
class Texture {
public:
    /// The resource path it was loaded from, if any.
    std::string name;

    explicit Texture(Image image) : image_(std::move(image)) {}
    virtual ~Texture() = default;

    /// The built-in PNG at a path such as "Texture/Goods/rifle", shared while anyone holds it. Empty, and no error,
    /// when there is none; a damaged one is a logged error.
    static Shared<Texture> Load(std::string_view path);

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const { return image_; }

    /// Swaps in another picture, of any size.
    void Replace(Image image);
    /// Overwrites a rectangle with `size.x * size.y` pixels, the top row first. Throws when it does not fit.
    void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Color32> pixels);

    /// Binds it to the active texture unit, sending what changed.
    void Bind();

protected:
    GpuName gpu_;

private:
    Image image_;
    bool replaced_ = true;
    int firstChangedRow_ = 0, endOfChangedRows_ = 0;
};

/// A texture that a camera draws into, with a depth buffer and anti-aliasing. Its `Pixels` stay blank.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);

    /// Sends drawing here until `EndDrawing`.
    void BeginDrawing();
    void EndDrawing();

private:
    GpuName samples_, depth_, drawTarget_, resolveTarget_;
};

}  // namespace engine
