/*
 * Builds full resource paths from folder and name, loads through the shared `ResourceLoadManager`,
 * and places copies of templates in the scene. The `Instantiate…` methods for nodes all end in
 * `InstantiateTemplate`, and the texture methods all end in `LoadTexture`, which holds the only
 * cache. Templates, controllers and shaders are asked for anew on each call.
 */
#include "game/base/resources/resources_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/tree.hpp"

namespace nightreap {
namespace {

const ResourceLoadManager& Loader() { return ResourceLoadManager::Instance(); }

// `In("Shop", "a")` gives "Shop/a". Folder constants that already end in a slash are joined with a
// plain + instead.
std::string In(const std::string& folder, const std::string& name) { return folder + "/" + name; }

}  // namespace

Shared<const engine::Template> ResourcesManager::LoadSceneTemplate(const std::string& path) const {
    return Loader().LoadSceneTemplate(path);
}

Shared<const engine::Template> ResourcesManager::RequireTemplate(const std::string& path) const {
    const Shared<const engine::Template> source = LoadSceneTemplate(path);
    if (!source) engine::LogError("Resources Miss:{}", path);
    return source;
}

Shared<const engine::AnimatorController> ResourcesManager::InstantiateAnimatorController(
    const std::string& name) const {
    return Loader().LoadAnimatorController(In(Animation_Template_Path, name));
}

std::optional<engine::Shader> ResourcesManager::LoadShader(const std::string& name) const {
    return Loader().LoadShader(In("Shader", name));
}

// `rotation` holds Euler angles. The scale is set afterwards because the copy is made from
// position and rotation alone, and it replaces the local scale that the template's root had.
Ref<Node> ResourcesManager::InstantiateTemplate(const std::string& path, Vec3 position, Vec3 rotation,
                                                Vec3 scale) const {
    const Shared<const engine::Template> source = RequireTemplate(path);
    if (!source) return {};
    Node& copy = engine::Instantiate(*source, position, engine::Euler(rotation));
    copy.SetLocalScale(scale);
    return copy;
}

Ref<Node> ResourcesManager::InstantiateHUDObject(const std::string& name) const {
    return InstantiateTemplate(In(HUD_Template_Path, name));
}

Ref<Node> ResourcesManager::InstantiatePlayerObject(const std::string& name, Vec3 position) const {
    return InstantiateTemplate(In(Player_Template_Path, name), position);
}

Ref<Node> ResourcesManager::InstantiateDrop(const std::string& name, Vec3 position) const {
    return InstantiateTemplate(In(Drop_Template_Path, name), position);
}

Ref<Node> ResourcesManager::InstantiateWeapon(const std::string& name, Vec3 position) const {
    return InstantiateTemplate(In(Weapon_Template_Path, name), position);
}

Ref<Node> ResourcesManager::InstantiateSummon(const std::string& name, Vec3 position) const {
    return InstantiateTemplate(In(Summon_Template_Path, name), position);
}

Ref<Node> ResourcesManager::InstantiateEffect(const std::string& name, Vec3 position) const {
    return InstantiateTemplate(In(Skill_Template_Effect, name), position);
}

// The check on leaving lets two owners ask for the same node's end without destroying it twice.
void ResourcesManager::DestorySceneObject(Ref<Node> go) {
    if (go && !go->IsLeaving()) engine::ui::Destroy(go);
}

// The child takes over its parent's layer. `go` comes back even when there is no parent, in which
// case it stays where it was.
Ref<Node> ResourcesManager::AddChild(Ref<Node> parent, Ref<Node> go) {
    if (parent && go) {
        go->AttachTo(parent);
        go->SetLayer(parent->Layer());
    }
    return go;
}

Shared<engine::Texture> ResourcesManager::LoadTexture(const std::string& name) {
    // The key is the full path: "Goods/a" is stored as "Texture/Goods/a". The entry goes in empty
    // before the load, so a texture that is not found stays as null and is not looked for again.
    const auto [entry, isNew] = dict.try_emplace(Texture_Path + name);
    if (isNew) entry->second = Loader().LoadTexture(entry->first);
    return entry->second;
}

Shared<engine::Texture> ResourcesManager::LoadPlayerAvatar(const std::string& name) {
    return LoadTexture(In(Avatar_Texture_Path, name));
}

Shared<engine::Texture> ResourcesManager::LoadSkillIcon(const std::string& name) {
    return LoadTexture(In(Skill_Texture_Path, name));
}

Shared<engine::Texture> ResourcesManager::LoadGoodsIcon(const std::string& name) {
    return LoadIcon(In(Goods_Texture_Path, name));
}

Shared<engine::Texture> ResourcesManager::LoadCashShopIcon(const std::string& name) {
    return LoadIcon(In("Shop", name));
}

// Shop icons fall back to the goods placeholder too. The missing name keeps its null entry in the
// cache, so callers of `LoadTexture` still see it as missing. The result is null only if the
// placeholder is missing as well.
Shared<engine::Texture> ResourcesManager::LoadIcon(const std::string& name) {
    const Shared<engine::Texture> icon = LoadTexture(name);
    return icon ? icon : LoadTexture(In(Goods_Texture_Path, "null"));
}

}  // namespace nightreap
