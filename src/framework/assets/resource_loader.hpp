#pragma once

#include "framework/assets/asset_bundle_manager.hpp"

/// Bundled resources by file name, each kind from its own folder. Every answer is remembered, also a failed one.
namespace Loomkit::ResourceLoader {

namespace ResourceDir {
constexpr std::string_view UITemplate = "prefabs/ui/";
constexpr std::string_view Font = "prefabs/fonts/";
constexpr std::string_view Effect = "prefabs/effect/";
constexpr std::string_view UIEffect = "prefabs/effect_ui/";
constexpr std::string_view Model = "prefabs/models/";
constexpr std::string_view Textures = "art/textures/";
constexpr std::string_view Sprites = "art/sprites/";
constexpr std::string_view UISprites = "art/ui/";
}  // namespace ResourceDir

Shared<const engine::Template> LoadUITemplate(std::string_view name);
Shared<const engine::Template> LoadModel(std::string_view name);
Shared<const engine::Template> LoadEffect(std::string_view name);
Shared<const engine::Template> LoadUIEffect(std::string_view name);
Shared<FontAsset> LoadFont(std::string_view name);
Shared<SpriteAsset> LoadUISprite(std::string_view name);
Shared<SpriteAsset> LoadSprite(std::string_view name);
Shared<engine::Texture> LoadTexture(std::string_view name);
/// The same: the engine has no other kind of texture.
Shared<engine::Texture> LoadTexture2D(std::string_view name);

}  // namespace Loomkit::ResourceLoader
