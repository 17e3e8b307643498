/*
 * Shows a turnable figure of the player and dresses it in chosen items. ShowPlayer builds the
 * figure from playerBaseVo, which must be set by then; ChangeEquip calls it when there is no
 * figure yet. The drag and depth methods do nothing until one exists.
 */
#include "hud/items/preview/rehandling_player.hpp"

#include "engine/render/blob_shadow.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/window_base.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"

namespace nightreap {
namespace {

const Vec3 kPlayerPlace{0, -210, -100};
constexpr float kPlayerScale = 220;
constexpr float kDegreesPerUnit = -0.5f;

}  // namespace

REGISTER_COMPONENT(RehandlingPlayer);

void RehandlingPlayer::ShowPlayer() {
    // The former figure goes first, so repeated calls do not pile figures up.
    ResourcesManager::DestorySceneObject(player);
    const Shared<RoleVO> role = RoleUtils::LookOf(*playerBaseVo);
    player = RoleUtils::CreateRole(role);
    player->tag = Tags::PLAYER;
    player->AttachTo(Host());
    // Its window's layer, so that it stays hidden while that is.
    player->SetLayerOfTree(Host().Layer());
    // Needs the new figure in player, and a role that has a weapon.
    SetAnimatorController(role->weapon->subtype);
    player->SetLocalPose(kPlayerPlace, engine::Euler({0, 180, 0}), Vec3(kPlayerScale));
    if (const Ref<engine::BlobShadow> shadow = player->GetInTree<engine::BlobShadow>()) {
        // A mask with one bit for each of the two layers.
        shadow->ignoredLayers = 1 << LayerType::LayerGUI | 1 << kHiddenWindowLayer;
    }
}

void RehandlingPlayer::ChangeEquip(const Shared<EquipVO>& vo) {
    if (!player) ShowPlayer();
    // Writes into the caller's shared item, not into a copy, before the figure is changed with it.
    vo->sex = playerBaseVo->sex;
    RoleUtils::ChangeRole(vo, player);
    player->SetLayerOfTree(Host().Layer());
}

void RehandlingPlayer::OnDragMove(Vec2 delta) {
    // A delta.x of 100 turns the figure by -50 degrees, added to the rotation it already has.
    if (player) player->SetLocalRotation(engine::Euler({0, kDegreesPerUnit * delta.x, 0}) * player->LocalRotation());
}

void RehandlingPlayer::SetPlayerTop(float z) {
    if (player) player->SetLocalPosition({Vec2(player->LocalPosition()), z});
}

void RehandlingPlayer::SetAnimatorController(int subtype) { RoleUtils::SetStance(*player, subtype, playerBaseVo->sex); }

}  // namespace nightreap
