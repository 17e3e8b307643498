/*
 * Builds a gun out of the part ids in an equip record. GetWeaponByVO walks the slot table and
 * hands each id to LoadPart, which finds the part's place in the gun body's template, has MakePart
 * create the model and then poses it. A part that cannot be found or created is skipped, so a gun
 * can come out incomplete without an error.
 */
#include "game/data/models/weapon_utils.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {
namespace {

struct Slot {
    int EquipVO::*partId;
    const char* name;
};

// The gun body is a slot like the others, so it appears only if its own template also lists a
// place for it.
constexpr Slot kSlots[] = {
    {&EquipVO::cartridgeId, WeaponItemType::STR_CLIP},
    {&EquipVO::buttstockId, WeaponItemType::STR_BUTTSTOCK},
    {&EquipVO::otherId, WeaponItemType::STR_OTHER},
    {&EquipVO::gunBodyId, WeaponItemType::STR_GUN_BODY},
    {&EquipVO::finderAdapterId, WeaponItemType::STR_FINDER_ADAPTER},
    {&EquipVO::mufflerId, WeaponItemType::STR_MUFFLER},
    {&EquipVO::guardTimberId, WeaponItemType::STR_GUARD_TIMBER},
    {&EquipVO::saggingId, WeaponItemType::STR_SAGGING},
};

}  // namespace

void WeaponUtils::GetWeaponByVO(int id, Node& parent) {
    GetWeaponByVO(EquipManager::Instance().GetEquipById(id), parent);
}

void WeaponUtils::GetWeaponByVO(const Shared<EquipVO>& vo, Node& parent) {
    // The id has to be set before loadBasic. Both steps change the caller's shared record, not a
    // copy.
    vo->basicId = vo->gunBodyId;
    vo->loadBasic();
    const Shared<GoodsBasic> gunBody = vo->basic();
    if (!gunBody) return;
    for (const Slot& slot : kSlots) {
        const int partId = (*vo).*slot.partId;
        // A part id of 0 means that the slot is empty.
        const Ref<Node> part = partId != 0 ? LoadPart(*gunBody, partId) : nullptr;
        if (!part) continue;
        part->name = slot.name;
        part->SetParent(parent, false);
        part->SetLayerOfTree(parent.Layer());
    }
}

Ref<Node> WeaponUtils::LoadPart(const GoodsBasic& gunBody, int partId) {
    const auto place = std::ranges::find_if(gunBody.parts, [&](const auto& each) { return each->goods_id == partId; });
    const Ref<Node> part = place != gunBody.parts.end() ? MakePart(partId, nullptr) : nullptr;
    if (!part) return {};
    // A part exists only if a place was found, so `place` can be dereferenced from here on.
    part->SetLocalPosition(VectorUtils::ParseExact((*place)->v));
    part->SetLocalEuler(VectorUtils::ParseExact((*place)->r));
    return part;
}

Ref<Node> WeaponUtils::MakePart(int partId, Ref<Node> parent) {
    const Shared<GoodsBasic> goods = GoodsListManage::Instance().getBasicGood(partId);
    const Ref<Node> part = goods ? ResourcesManager::Instance().InstantiateWeapon(goods->modelId) : nullptr;
    if (!part) return {};
    // A model without a renderer is still used, with the look it came with.
    if (const Ref<engine::MeshRenderer> renderer = part->GetInTree<engine::MeshRenderer>()) {
        RoleUtils::ApplyLook(*renderer, "Weapon", goods->texture);
    }
    part->SetParent(parent, false);
    return part;
}

}  // namespace nightreap
