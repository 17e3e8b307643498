#include "game/base/resources/resource_load_manager.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"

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
