#pragma once

#include <string>

#include "engine/core/shared.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The texture widget: one whole texture, such as the icon of an item. With none it draws nothing.
class Picture final : public Widget {
public:
    const Shared<Texture>& texture() const { return texture_; }
    void SetTexture(Shared<Texture> texture);

    void Draw(Shape& shape) const override;
    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& source) override;

private:
    void WhenCreated() override;

    Shared<Texture> texture_;
    /// The built-in texture that it starts with.
    std::string path_;
    /// Fits the texture inside the rectangle instead of stretching it.
    bool keepShape_ = true;
};

}  // namespace engine::ui
