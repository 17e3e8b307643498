/*
 * Declares a loader without state of its own: each method is const, takes a path and hands back a
 * shared object or an optional value. Engine and Loomkit types are only declared ahead, so code
 * that looks inside a result must include that type's header itself.
 */
#pragma once

#include <optional>

#include "game/base/runtime/sdk.hpp"

namespace engine {
class AudioClip;
class Texture;
// A scoped enum declared this way has int beneath it and is complete, so it can sit in an
// optional.
enum class Shader;
struct AnimationClip;
struct AnimatorController;
struct Material;
struct Template;
}  // namespace engine

namespace Loomkit {
struct FontAsset;
struct SpriteAsset;
}  // namespace Loomkit

namespace QelGameBase::SDK {

/// Loads one built-in resource of a given kind by its path. What is missing is empty.
class ResourceLoadManager : public Singleton<ResourceLoadManager> {
public:
    Shared<const engine::Template> LoadSceneTemplate(std::string_view path) const;
    // An enum has no null, hence the optional.
    std::optional<engine::Shader> LoadShader(std::string_view path) const;
    Shared<engine::Texture> LoadTexture(std::string_view path) const;
    Shared<Loomkit::SpriteAsset> LoadSprite(std::string_view path) const;
    Shared<engine::Material> LoadMaterial(std::string_view path) const;
    Shared<Loomkit::FontAsset> LoadFont(std::string_view path) const;
    Shared<const engine::AnimatorController> LoadAnimatorController(std::string_view path) const;
    Shared<const engine::AnimationClip> LoadAnimation(std::string_view path) const;
    Shared<engine::AudioClip> LoadAudioClip(std::string_view path) const;
};

}  // namespace QelGameBase::SDK
