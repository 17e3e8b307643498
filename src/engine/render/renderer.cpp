/*
 * Turns a renderer's texture name into a texture at creation, and keeps the renderer in the
 * stage's list while it is enabled.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

void Renderer::Describe(Fields& field) {
    field("color", material.color);
    field("shader", material.shader);
    field("texture", textureName_, "texture");
    field("renderQueue", material.renderQueue);
}

void Renderer::CopyStateFrom(const Component& other) {
    material.texture = static_cast<const Renderer&>(other).material.texture;
}

void Renderer::WhenCreated() {
    // Taking the name out means it is looked up once. A texture that is already set, as by
    // `CopyStateFrom`, wins over it.
    const std::string name = std::exchange(textureName_, {});
    if (name.empty() || material.texture) return;
    material.texture = Texture::Load(name);
    if (!material.texture) LogOnce(LogLevel::Error, fmt::format("There is no texture \"{}\"", name));
}

void Renderer::WhenEnabled() { Stage::Instance().renderers.push_back(this); }

void Renderer::WhenDisabled() {
    // Cleared directly, so disabling does not bring about `WhenUnseen`.
    seen_ = false;
    std::erase(Stage::Instance().renderers, this);
}

}  // namespace engine
