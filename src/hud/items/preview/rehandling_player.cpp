#include "hud/items/preview/rehandling_player.hpp"

#include "engine/render/blob_shadow.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/window_base.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"

namespace nightreap {
namespace {

constexpr int kJob = 1;
const Vec3 kPlace{0, -210, -100};
constexpr float kScale = 220;
constexpr float kDegreesPerUnit = -0.5f;

Shared<RoleVO> RoleOf(const PlayerBaseVo& player) {
    Shared<RoleVO> role = RoleBasicConfig::Instance().GetBasicRoleById(kJob, player.sex);
    role->bodyUp->basicId = player.Cloth();
    role->bodyUp->loadBasic();

    EquipVO& gun = *role->weapon;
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

}  // namespace

REGISTER_COMPONENT(RehandlingPlayer);

void RehandlingPlayer::ShowPlayer() {
    ResourcesManager::DestorySceneObject(player);
    const Shared<RoleVO> role = RoleOf(*playerBaseVo);
    player = RoleUtils::CreateRole(role);
    player->tag = Tags::PLAYER;
    player->AttachTo(Host());
    // Its window's layer, so that it stays hidden while that is.
    player->SetLayerOfTree(Host().Layer());
    SetAnimatorController(role->weapon->subtype);
    player->SetLocalPose(kPlace, engine::Euler({0, 180, 0}), Vec3(kScale));
    if (const Ref<engine::BlobShadow> shadow = player->GetInTree<engine::BlobShadow>()) {
        shadow->ignoredLayers = 1 << LayerType::LayerGUI | 1 << kHiddenWindowLayer;
    }
}

void RehandlingPlayer::ChangeEquip(const Shared<EquipVO>& vo) {
    if (!player) ShowPlayer();
    vo->sex = playerBaseVo->sex;
    RoleUtils::ChangeRole(vo, player);
    player->SetLayerOfTree(Host().Layer());
}

void RehandlingPlayer::OnDragMove(Vec2 delta) {
    if (player) player->SetLocalRotation(engine::Euler({0, kDegreesPerUnit * delta.x, 0}) * player->LocalRotation());
}

void RehandlingPlayer::SetPlayerTop(float z) {
    if (player) player->SetLocalPosition({Vec2(player->LocalPosition()), z});
}

void RehandlingPlayer::SetAnimatorController(int subtype) { RoleUtils::SetStance(*player, subtype, playerBaseVo->sex); }

}  // namespace nightreap
