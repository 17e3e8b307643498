/*
 * Builds a gun under one holder node, turns it on request and swaps single parts of it. ShowWeapon
 * throws away the previous holder and makes a new one, and the other methods work on that holder,
 * so they do nothing until a gun has been shown. Parts are found by node name.
 */
#include "hud/items/preview/weapon_show.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/kinds.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/models/weapon_utils.hpp"

namespace nightreap {
namespace {

const Vec3 kGunPlace{270, 42, -250};
constexpr float kGunScale = 450;
const Vec3 kFrontView{0, 180, 0};

/// By the parts' subtypes.
constexpr std::array kPartNames{WeaponItemType::STR_BUTTSTOCK, WeaponItemType::STR_FINDER_ADAPTER,
                                WeaponItemType::STR_SAGGING,   WeaponItemType::STR_CLIP,
                                WeaponItemType::STR_MUFFLER,   WeaponItemType::STR_GUARD_TIMBER};

}  // namespace

REGISTER_COMPONENT(WeaponShow);

void WeaponShow::ShowWeapon(const Shared<EquipVO>& vo) { ShowWeapon(vo, kGunPlace, Vec3(kGunScale)); }

Ref<Node> WeaponShow::ShowWeapon(const Shared<EquipVO>& vo, Vec3 pos, Vec3 scale) {
    ResourcesManager::DestorySceneObject(box);
    // It takes its window's layer, so it stays hidden while that is.
    box = Node::Create("box", Host());
    WeaponUtils::GetWeaponByVO(vo, *box);
    box->SetLocalPose(pos, engine::Euler(kFrontView), scale);
    return box;
}

// A drag with positive x turns the gun by a negative angle about y, and vertical movement is
// ignored.
void WeaponShow::OnDrag(Vec2 delta) {
    if (box) box->Rotate({0, -delta.x, 0});
}

void WeaponShow::RotateWeapon() {
    if (box) box->SetLocalEuler(kFrontView);
}

void WeaponShow::Change(int type, const std::string& modelId, const std::string& texture) {
    // The subtype is an index into kPartNames, so 0 to 5 are valid. Another number, or a gun
    // without such a part, changes nothing.
    const Ref<Node> item = box && type >= 0 && type < std::ssize(kPartNames) ? box->Find(kPartNames[type]) : nullptr;
    if (!item) return;
    if (const Ref<Node> part = ResourcesManager::Instance().InstantiateWeapon(modelId)) {
        // With the old part's name, the new one can be found when the same subtype is changed
        // again.
        part->name = item->name;
        part->SetParent(box);
        part->SetLayerOfTree(box->Layer());
        part->SetLocalPose(item->LocalPosition(), item->LocalRotation(), item->LocalScale());
        if (const auto mesh = part->GetInTree<engine::MeshRenderer>()) RoleUtils::ApplyLook(*mesh, "Weapon", texture);
    }
    // The old part goes even if no new model was made, which leaves its place empty.
    ResourcesManager::DestorySceneObject(item);
}

}  // namespace nightreap
