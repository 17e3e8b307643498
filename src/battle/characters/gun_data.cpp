/*
 * Collects what a player's gun needs from the player's record, its goods and its weapon kind, and
 * then times and fires the shots. `Fire` records the time and starts the skill without a check, so
 * the caller has to ask `IsReady` first.
 */
#include "battle/characters/gun_data.hpp"

#include "engine/core/time.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/config/type2_skill_id_manager.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

GunData GunData::Of(const PlayerBaseVo& player) {
    const Shared<GoodsBasic> body = GoodsListManage::Instance().getBasicGood(player.gunBodyId);
    GunData gun;
    // A body without goods counts as the default type; a type without a weapon kind throws below.
    gun.weaponType = body ? body->subtype : GoodsType::SUB_TYPE_100;
    const Shared<WeaponTypeVO> kind = Type2SkillIdManager::Instance().GetVOByType(gun.weaponType);
    if (!kind) throw Error("Goods {} are no kind of gun", player.gunBodyId);
    gun.weaponSkillId = kind->skillid;
    gun.changeActId = kind->changeClipId;
    gun.upGunId = kind->upgunid;
    gun.totalBullet = player.bullet_num() + player.attributeVo->bullet_num;
    gun.bulletSpeed = player.weapon_speed();

    // A muffler moves the muzzle.
    for (const int partId : {player.gunBodyId, player.mufflerId}) {
        // The muffler comes second so that its positions replace those of the body. An id of 0 or
        // an unknown part leaves what is already set.
        if (const Shared<PartVO> part = body && partId != 0 ? body->GetPartById(partId) : nullptr) {
            gun.weaponPos = part->holePos();
            gun.firePos = part->firePos();
        }
    }
    return gun;
}

Ref<Node> GunData::BoneOf(const Node& body) {
    // The default gun serves to find the bone that holds it; a figure without that gun gives null.
    const Ref<Node> gun = body.Find(RoleUtils::GunPath(GoodsType::SUB_TYPE_100));
    return gun ? gun->Parent() : nullptr;
}

bool GunData::IsReady(const BaseSkill& act) const {
    // This type also waits until its action has finished playing.
    if (weaponType == GoodsType::SUB_TYPE_101 && act.playing) return false;
    // Despite its name, `bulletSpeed` works as the seconds between shots: at 0.5, a shot at 10
    // allows the next from 10.5 on.
    return bulletSpeed <= engine::Time::Now() - fireTime;
}

void GunData::Fire(BaseSkill& act, bool moving) {
    fireTime = engine::Time::Now();
    act.UseAction(weaponSkillId, weaponPos, firePos, moving);
}

}  // namespace nightreap
