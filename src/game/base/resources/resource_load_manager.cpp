/*
 * Turns a resource path into an engine or Loomkit object. Templates, shaders, textures,
 * controllers, clips and audio go straight to the engine's own loader, while sprites, materials
 * and fonts are assembled here from a texture or from raw bytes. Nothing is kept between calls, so
 * any caching is up to the caller.
 */
#include "game/base/resources/resource_load_manager.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/text/fonts.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/assets/material_file.hpp"

namespace QelGameBase::SDK {

Shared<const engine::Template> ResourceLoadManager::LoadSceneTemplate(std::string_view path) const {
    return engine::Template::Load(path);
}

std::optional<engine::Shader> ResourceLoadManager::LoadShader(std::string_view path) const {
    return engine::LoadShader(path);
}

Shared<engine::Texture> ResourceLoadManager::LoadTexture(std::string_view path) const {
    return engine::Texture::Load(path);
}

Shared<Loomkit::SpriteAsset> ResourceLoadManager::LoadSprite(std::string_view path) const {
    // A sprite is a wrapper round the texture at the same path. The check keeps a missing texture
    // from becoming a sprite that holds nothing.
    const Shared<engine::Texture> texture = LoadTexture(path);
    return texture ? Make<Loomkit::SpriteAsset>(Loomkit::SpriteAsset{texture}) : nullptr;
}

Shared<engine::Material> ResourceLoadManager::LoadMaterial(std::string_view path) const {
    // The suffix picks out the material file, and bytes are decoded only when the read found some.
    // The decoder also gets the engine's texture loader as a function.
    const auto bytes = engine::resources::Read(path, Loomkit::kMaterialSuffix);
    return bytes ? Loomkit::DecodeMaterial(*bytes, path, &engine::Texture::Load) : nullptr;
}

Shared<Loomkit::FontAsset> ResourceLoadManager::LoadFont(std::string_view path) const {
    const auto bytes = engine::resources::Read(path, engine::ui::Fonts::kExtension);
    return bytes ? Make<Loomkit::FontAsset>(Loomkit::FontAsset{*bytes}) : nullptr;
}

Shared<const engine::AnimatorController> ResourceLoadManager::LoadAnimatorController(std::string_view path) const {
    return engine::AnimatorController::Load(path);
}

Shared<const engine::AnimationClip> ResourceLoadManager::LoadAnimation(std::string_view path) const {
    return engine::AnimationClip::Load(path);
}

Shared<engine::AudioClip> ResourceLoadManager::LoadAudioClip(std::string_view path) const {
    return engine::AudioClip::Load(path);
}

}  // namespace QelGameBase::SDK
