/*
 * Keeps a texture's pixels in memory and sends them to the graphics card only when it is bound.
 * `Replace` and `Write` change the image and note what is out of date; `Bind` creates the GL
 * texture if needed, uploads that much and clears the notes. `Load` hands out one shared texture
 * per path as long as somebody holds it. A `RenderTexture` draws into multisampled renderbuffers,
 * and its texture shows the result only after `EndDrawing` has resolved them.
 */
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

#include "engine/core/log.hpp"
#include "engine/core/single.hpp"
#include "engine/io/resources.hpp"
#include "engine/render/gpu_context.hpp"

namespace engine {
namespace {

struct LoadedTextures : Single<LoadedTextures> {
    // Weak, so the map keeps no texture alive. An expired entry stays until the next successful
    // `Load` of its path overwrites it.
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> byPath;
};

void AttachSampled(GpuName& buffer, GLenum format, GLenum attachment, int width, int height) {
    buffer.Create(GpuName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, GpuContext::kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace

Shared<Texture> Texture::Load(std::string_view path) {
    auto& loaded = LoadedTextures::Instance().byPath;
    if (const auto found = loaded.find(path); found != loaded.end() && !found->second.expired()) {
        return Shared<Texture>(found->second.lock());
    }
    const auto bytes = resources::Read(path, ".png");
    if (!bytes) return nullptr;
    try {
        const auto texture = Make<Texture>(Image::Decode(*bytes, fmt::format("{}.png", path)));
        texture->name = path;
        loaded[texture->name] = texture.Pointer();
        return texture;
    } catch (const Error& error) {
        LogOnce(LogLevel::Error, error.what());
        return nullptr;
    }
}

void Texture::Replace(Image image) {
    image_ = std::move(image);
    // Makes `Bind` specify the storage anew, as the size may differ. It also outranks rows noted
    // by an earlier `Write`, which may lie outside the new picture.
    replaced_ = true;
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Color32> pixels) {
    const glm::ivec2 end = corner + size;
    if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > Width() || end.y > Height() ||
        pixels.size() < size_t(size.x) * size.y) {
        throw Error("{} by {} pixels do not fit a texture at {}, {}", size.x, size.y, corner.x, corner.y);
    }
    // An empty rectangle may come with an empty span or sit at the right edge, where the element
    // accesses below would be out of range.
    if (size.x == 0) return;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&pixels[size_t(y) * size.x], size.x, &image_.At(corner.x, corner.y + y));
    // An end of 0 means that nothing is waiting, so the stored first row must not enter the
    // minimum then. One range covers all writes: rows 10 to 11 and then 20 to 24 give 10 up to 25,
    // and `Bind` sends 15 rows.
    firstChangedRow_ = endOfChangedRows_ > 0 ? std::min(firstChangedRow_, corner.y) : corner.y;
    endOfChangedRows_ = std::max(endOfChangedRows_, end.y);
}

void Texture::Bind() {
    const bool isNew = gpu_.Create(GpuName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, gpu_.Get());
    if (isNew) {
        // GL's default filter expects mipmaps; without this the texture, which has only level 0,
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (isNew || replaced_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
    } else if (endOfChangedRows_ > firstChangedRow_) {
        // Whole rows are sent even for a narrow write, so the source is one contiguous block.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow_, Width(), endOfChangedRows_ - firstChangedRow_, GL_RGBA,
                        GL_UNSIGNED_BYTE, &image_.At(0, firstChangedRow_));
    }
    replaced_ = false;
    firstChangedRow_ = endOfChangedRows_ = 0;
}

RenderTexture::RenderTexture(int width, int height)
    : Texture(Image::Filled(std::max(width, 1), std::max(height, 1), {0, 0, 0, 0})) {}

void RenderTexture::BeginDrawing() {
    if (resolveTarget_.Create(GpuName::Kind::Framebuffer)) {
        // Gives the texture its storage before it is attached below.
        Bind();
        glBindFramebuffer(GL_FRAMEBUFFER, resolveTarget_.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu_.Get(), 0);
    }
    const bool isNew = drawTarget_.Create(GpuName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawTarget_.Get());
    if (isNew) {
        AttachSampled(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0, Width(), Height());
        AttachSampled(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, Width(), Height());
    }
}

void RenderTexture::EndDrawing() {
    // Only the draw binding changes. The read binding must still be `drawTarget_` from
    // `BeginDrawing`, or the blit would resolve something else.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget_.Get());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
