#pragma once

#include <unordered_map>

#include "game/base/resources/resource_load_manager.hpp"

namespace nightreap {

/// The game's door to its built-in resources: it knows where each kind lies, and makes and destroys objects.
class ResourcesManager : public engine::Single<ResourcesManager> {
public:
    static inline const std::string HUD_Template_Path = "Prefab/HUD";
    static inline const std::string Player_Template_Path = "Prefab/Role";
    static inline const std::string NPC_Template_Path = "Prefab/NPC";
    static inline const std::string Monster_Template_Path = "Prefab/Monster";
    static inline const std::string Robot_Template_Path = "Prefab/Robot";
    static inline const std::string Summon_Template_Path = "Prefab/Summon";
    static inline const std::string Weapon_Template_Path = "Prefab/Weapon";
    static inline const std::string Skill_Template_Effect = "Prefab/Effect";
    static inline const std::string Skill_Template_Damage = "Prefab/Damage/";
    static inline const std::string Drop_Template_Path = "Prefab/Drop";
    static inline const std::string Animation_Template_Path = "Animations";
    static inline const std::string AudioClip_Path = "Sounds/";
    static inline const std::string Texture_Path = "Texture/";
    /// Below `Texture_Path`.
    static inline const std::string Goods_Texture_Path = "Goods";
    static inline const std::string Avatar_Texture_Path = "Avatar";
    static inline const std::string Skill_Texture_Path = "skill";

    void Initialize() {}
    void UnInitialize() {}
    /// Lets go of what the last scene has loaded.
    void ClearTemplates() { dict.clear(); }

    Shared<const engine::Template> LoadSceneTemplate(const std::string& path) const;
    /// The same, but a missing one is logged as an error.
    Shared<const engine::Template> RequireTemplate(const std::string& path) const;
    Shared<const engine::AnimatorController> InstantiateAnimatorController(const std::string& name) const;
    std::optional<engine::Shader> LoadShader(const std::string& name) const;

    /// Each gives a new root node. A missing template is logged as an error and gives none.
    Ref<Node> InstantiateTemplate(const std::string& path, Vec3 position = {}, Vec3 rotation = {},
                                  Vec3 scale = Vec3(1)) const;
    Ref<Node> InstantiateHUDObject(const std::string& name) const;
    Ref<Node> InstantiatePlayerObject(const std::string& name, Vec3 position = {}) const;
    Ref<Node> InstantiateDrop(const std::string& name, Vec3 position = {}) const;
    Ref<Node> InstantiateWeapon(const std::string& name, Vec3 position = {}) const;
    Ref<Node> InstantiateSummon(const std::string& name, Vec3 position = {}) const;
    Ref<Node> InstantiateEffect(const std::string& name, Vec3 position = {}) const;

    /// Takes the node out of its parent at once and destroys it. One that is gone or going is ignored.
    static void DestorySceneObject(Ref<Node> go);
    static Ref<Node> AddChild(Ref<Node> parent, Ref<Node> go);

    /// Cached until `ClearTemplates`, also when it is missing.
    Shared<engine::Texture> LoadTexture(const std::string& name);
    Shared<engine::Texture> LoadMonsterSkin(const std::string& name) { return LoadTexture("Monster/" + name); }
    Shared<engine::Texture> LoadPlayerAvatar(const std::string& name);
    Shared<engine::Texture> LoadSkillIcon(const std::string& name);
    /// These two give a placeholder for a missing icon.
    Shared<engine::Texture> LoadGoodsIcon(const std::string& name);
    Shared<engine::Texture> LoadCashShopIcon(const std::string& name);

private:
    Shared<engine::Texture> LoadIcon(const std::string& name);

    std::unordered_map<std::string, Shared<engine::Texture>> dict;
};

}  // namespace nightreap
