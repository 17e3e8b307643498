/*
 * Joins a folder and a name into a path and loads each resource through `AssetBundleManager` at
 * most once per answer. All kinds share one map, and its entries are not removed here, so what was
 * loaded stays alive.
 */
#include "framework/assets/resource_loader.hpp"

#include <any>
#include <map>

#include "framework/utils/splice_string.hpp"

namespace Loomkit::ResourceLoader {
namespace {

struct Cache final : Singleton<Cache> {
    std::map<std::string, std::any> _dict;
};

template <class T, class... Options>
Shared<T> Cached(std::string_view folder, std::string_view name, Shared<T> (*load)(std::string_view, Options...),
                 Options... options) {
    const std::string path = SpliceString::Do(folder, name);
    // A new path gets an empty entry. A null resource still counts as a value, so a failed load is
    // not repeated; if `load` throws, the entry stays empty and the next call tries again.
    std::any& entry = Cache::Instance()._dict[path];
    if (!entry.has_value()) entry = load(path, options...);
    // Gives null when the path was first loaded as another type.
    const auto* resource = std::any_cast<Shared<T>>(&entry);
    return resource ? *resource : nullptr;
}

Shared<const engine::Template> LoadTemplate(std::string_view folder, std::string_view name) {
    return Cached(folder, name, AssetBundleManager::LoadObjectTemplate);
}

}  // namespace

Shared<const engine::Template> LoadUITemplate(std::string_view name) {
    return LoadTemplate(ResourceDir::UITemplate, name);
}
Shared<const engine::Template> LoadModel(std::string_view name) { return LoadTemplate(ResourceDir::Model, name); }
Shared<const engine::Template> LoadEffect(std::string_view name) { return LoadTemplate(ResourceDir::Effect, name); }
Shared<const engine::Template> LoadUIEffect(std::string_view name) { return LoadTemplate(ResourceDir::UIEffect, name); }

Shared<FontAsset> LoadFont(std::string_view name) {
    return Cached(ResourceDir::Font, name, AssetBundleManager::LoadFont);
}

Shared<SpriteAsset> LoadUISprite(std::string_view name) {
    // `true` selects the folder's bundle: "coin" becomes "art/ui/coin", sought in "art/ui.ab".
    return Cached(ResourceDir::UISprites, name, AssetBundleManager::LoadSprite, true);
}

Shared<SpriteAsset> LoadSprite(std::string_view name) {
    return Cached(ResourceDir::Sprites, name, AssetBundleManager::LoadSprite, true);
}

Shared<engine::Texture> LoadTexture(std::string_view name) {
    return Cached(ResourceDir::Textures, name, AssetBundleManager::LoadTexture, true);
}

Shared<engine::Texture> LoadTexture2D(std::string_view name) { return LoadTexture(name); }

}  // namespace Loomkit::ResourceLoader
