/*
 * Builds a material from JSON, with the default colour and the `Lit` shader standing in for values
 * that give none.
 */
#include "framework/assets/material_file.hpp"

#include "engine/data/json.hpp"

namespace Loomkit {

engine::Shared<engine::Material> DecodeMaterial(std::string_view bytes, std::string_view origin,
                                                const TextureSource& loadTexture) {
    const engine::Json json = engine::Json::Parse(bytes, origin);
    // `loadTexture` is called in any case, so it must also cope with a material that names no
    // texture.
    return engine::Make<engine::Material>(
        engine::Material{.color = engine::Color::Parse(json.Get("color").ToText()).value_or(engine::Color{}),
                         .shader = engine::LoadShader(json.Get("shader").ToText()).value_or(engine::Shader::Lit),
                         .texture = loadTexture(json.Get("texture").ToText())});
}

}  // namespace Loomkit
