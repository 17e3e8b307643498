/*
 * Builds the figure of a player from one shared base body, dressed with an outfit and a gun. Init
 * loads that body once and keeps it hidden, and each new role is a clone of it. CreateRole hands
 * the clothes and the weapon to ChangeRole, which picks the change by the item's type. LookOf
 * prepares the role data for this from a player's record. The sex has to be on each item before it
 * is put on, because model names and stance depend on it.
 */
#include "game/data/models/role_utils.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/template.hpp"
#include "game/base/battle_kit.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/weapon_utils.hpp"

namespace nightreap {
namespace {

constexpr int kJob = 1;
constexpr int kFirstGunKind = GoodsType::SUB_TYPE_100;
// Also the kind assumed for a gun that has no template.
constexpr int kLastGunKind = GoodsType::SUB_TYPE_105;
const Vec3 kFarAway{10000, 10000, 0};
const Vec3 kShadowOffset{0, 3, 0};

/// A VIP's glow, or anyone else's shadow.
void AddGroundMark(Node& body, bool isVip) {
    const Ref<Node> mark = isVip ? Socket<BattleKit>::Get().CreateEffect({}, "GWghvip", body.Forward())
                                 : ResourcesManager::Instance().InstantiateEffect("Shadow");
    // A missing effect only leaves the body unmarked.
    if (!mark) return;
    mark->SetParent(body);
    mark->SetPosition(body.Position() + (isVip ? Vec3() : kShadowOffset));
}

Ref<Node> MakeGun(const Shared<EquipVO>& item, bool readyMade) {
    // A ready-made gun is one model named by modelId. Otherwise an empty node is filled by
    // WeaponUtils from the item.
    if (readyMade) return ResourcesManager::Instance().InstantiateWeapon(item->modelId);
    Node& gun = Node::Create();
    WeaponUtils::GetWeaponByVO(item, gun);
    return gun;
}

/// The new gun takes the place of the one of its kind; those of the other kinds are hidden.
void ChangeGun(const Shared<EquipVO>& item, Node& body, bool isshow) {
    item->loadBasic();
    const int kind = item->basic() ? item->basic()->subtype : kLastGunKind;
    // For show, the gun always goes into the first kind's place, though the stance below still
    // follows its real kind.
    Node& held = body.At(RoleUtils::GunPath(isshow ? kFirstGunKind : kind));
    for (int each = kFirstGunKind; each <= kLastGunKind; ++each) body.At(RoleUtils::GunPath(each)).SetActive(false);
    // Shown again before the new gun is made, so that the body keeps its old gun if none can be
    // made.
    held.SetActive(true);

    if (const Ref<Node> gun = MakeGun(item, isshow)) {
        // GunPath finds guns by node name, so the new one must carry the old name for the next
        // change to find it.
        gun->name = held.name;
        gun->SetParent(held.Parent());
        gun->SetLocalPose(held.LocalPosition(), held.LocalRotation(), Vec3(1));
        gun->SetLayerOfTree(body.Layer());
        // Comes last, since the name, parent and pose are all read from the old gun.
        ResourcesManager::DestorySceneObject(held);
    }
    RoleUtils::SetStance(body, kind, item->sex);
}

void ChangeOutfit(EquipVO& item, Node& body) {
    // A model already named on the item is kept; only an item without one asks its template.
    if (item.modelId.empty()) item.loadBasic();
    const Ref<Node> model = ResourcesManager::Instance().InstantiatePlayerObject(item.getModelId(item.sex));
    // Without a model the body keeps the outfit it has.
    if (!model) return;
    // It stays readable until the end of the frame.
    model->Destroy();
    const Ref<engine::SkinnedMeshRenderer> outfit = model->GetInTree<engine::SkinnedMeshRenderer>();

    engine::SkinnedMeshRenderer& skin = *body.At("body_up").Get<engine::SkinnedMeshRenderer>();
    skin.mesh = outfit->mesh;
    skin.bones.clear();
    // The mesh must follow this body's skeleton and not that of the discarded model, so its bones
    // are swapped for the body's nodes of the same names.
    for (const Ref<Node>& bone : outfit->bones) {
        if (const Ref<Node> namesake = body.FindBelow(bone->name)) skin.bones.push_back(namesake);
    }
    // An empty name makes ApplyLook keep the present texture, and spares getTexture from picking
    // out of an empty list.
    RoleUtils::ApplyLook(skin, "RoleFace", item.texture.empty() ? "" : item.getTexture(item.sex));
}

}  // namespace

void RoleUtils::Init() {
    // A reference to the shared member, so the assignment below stores the body for all later
    // calls. After a failed load it is still null, and the next call tries again.
    Ref<Node>& base = Instance().basicRole;
    if (base) return;
    base = ResourcesManager::Instance().InstantiatePlayerObject("player", kFarAway);
    if (!base) return;
    base->KeepAcrossLevels();
    // Hidden because it serves only as the source of clones.
    base->SetActive(false);
}

Ref<Node> RoleUtils::GetBasicRoleObject() {
    Init();
    if (!Instance().basicRole) return {};
    Node& body = engine::Clone(*Instance().basicRole);
    // The clone is taken from a hidden body and has to be switched on.
    body.SetActive(true);
    return body;
}

Shared<RoleVO> RoleUtils::LookOf(const PlayerBaseVo& player) {
    // The record may be another player's, with any number for a sex.
    const int sex = player.sex == SexType::BOY ? SexType::BOY : SexType::GIRL;
    Shared<RoleVO> role = RoleBasicConfig::Instance().GetBasicRoleById(kJob, sex);
    role->bodyUp->basicId = player.Cloth();
    // Loads by the basicId just set; basic() would keep a template that the item already had.
    role->bodyUp->loadBasic();

    EquipVO& gun = *role->weapon;
    // Both ids name the gun: loadBasic looks up basicId, while gunBodyId stands beside the ids of
    // the parts.
    gun.basicId = gun.gunBodyId = player.gunBodyId;
    gun.mufflerId = player.mufflerId;
    gun.buttstockId = player.buttstockId;
    gun.saggingId = player.saggingId;
    gun.finderAdapterId = player.finderAdapterId;
    gun.cartridgeId = player.cartridgeId;
    gun.guardTimberId = player.guardTimberId;
    gun.loadBasic();
    return role;
}

Ref<Node> RoleUtils::CreateRole(const Shared<RoleVO>& vo, Ref<Node> basic, bool isshow) {
    // Only a body made here gets a ground mark. One passed in is dressed as it is, so dressing it
    // again adds no second mark.
    if (!basic) {
        basic = GetBasicRoleObject();
        if (basic) AddGroundMark(*basic, vo && vo->isVip);
    }
    // Without role data the result is the undressed body, or null if there is no body either.
    if (!basic || !vo) return basic;
    for (const Shared<EquipVO>& item : {vo->bodyUp, vo->weapon}) {
        if (item) item->sex = vo->sex;
        // A null item is passed on as well, as ChangeRole ignores it.
        ChangeRole(item, basic, isshow);
    }
    return basic;
}

void RoleUtils::ChangeRole(const Shared<EquipVO>& vo, Ref<Node> basic, bool isshow) {
    if (!vo) return;
    if (vo->type == GoodsType::TYPE_1) ChangeGun(vo, *basic, isshow);
    if (vo->type == GoodsType::TYPE_5) ChangeOutfit(*vo, *basic);
}

void RoleUtils::SetStance(Node& body, int gunKind, int sex) {
    const std::string controller = SceneManager::Instance().WeaponManager->GetAnimationControll(gunKind, sex);
    const Ref<engine::Animator> animator = body.Get<engine::Animator>();
    // When there is no controller for this gun kind and sex, the body keeps its current stance.
    if (controller.empty() || !animator) return;
    animator->SetController(ResourcesManager::Instance().InstantiateAnimatorController(controller));
}

std::string RoleUtils::GunPath(int kind) {
    return "B_root/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/"
           "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/B_gun/gun" +
           std::to_string(kind);
}

void RoleUtils::ApplyLook(engine::Renderer& renderer, const std::string& folder, const std::string& texture) {
    engine::Material& material = renderer.material;
    if (!texture.empty()) material.texture = ResourcesManager::Instance().LoadTexture(folder + "/" + texture);
    // A shader set in mShader replaces the material's own; without one the material keeps what it
    // has.
    material.shader = Instance().mShader.value_or(material.shader);
    material.color = Color();
}

}  // namespace nightreap
