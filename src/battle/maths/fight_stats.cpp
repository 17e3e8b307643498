/*
 * Fills the attacker's and the target's stats before the damage is worked out. A Combat method
 * picks a gatherer for each side by LType, the gatherer reads the records, and SetSide adds the
 * buffs and stores the outcome. A gatherer that finds no fitting record stores nothing, which
 * leaves the zeros that GetFlightResult put there.
 */
#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/role_manager.hpp"

// How `FightCalculate` gathers the stats of the two sides.
namespace nightreap {

void FightCalculate::CombatPlayer(LiveThingVo& attacker, LiveThingVo& hiter) {
    PlayerFight(true, attacker);
    // Any target that is not another player is read as a monster.
    hiter.LType == LiveThingType::OtherPlayer ? OthPlayerFight(false, hiter) : MonsterFight(false, hiter);
}

void FightCalculate::CombatOtherPlayer(LiveThingVo& attacker, LiveThingVo& hiter) {
    OthPlayerFight(true, attacker);
    hiter.LType == LiveThingType::Player ? PlayerFight(false, hiter) : MonsterFight(false, hiter);
}

void FightCalculate::CombatMonster(LiveThingVo& attacker, LiveThingVo& hiter) {
    MonsterFight(true, attacker);
    hiter.LType == LiveThingType::Player ? PlayerFight(false, hiter) : OthPlayerFight(false, hiter);
}

// The stats come from the managers, whatever record is passed in; ltVO supplies only the buffs.
void FightCalculate::PlayerFight(bool isAct, LiveThingVo& ltVO) {
    const RoleManager& role = RoleManager::Instance();
    const DropManager& drops = DropManager::Instance();
    const PlayerBaseVo& player = *role.roleBaseInfo();
    const PlayerAttributeVo& bonus = *player.attributeVo;

    // What percentage buffs are taken of: the player's own values, without the bonuses from
    // attributeVo and drops. With defence 100, a bonus of 20 and drops of 10, a share of 0.1 adds
    // 10 to the 130, not 13.
    const FightDataVO base{.hit = player.hit,
                           .dodge = player.dodge,
                           .attack = role.attack(),
                           .def = player.def(),
                           .crit = player.crit(),
                           .antiCrit = player.ten};
    // baseAct is read from the player record while attack starts from RoleManager, so the two can
    // differ.
    const FightDataVO stats{.hit = base.hit + bonus.hit,
                            .dodge = base.dodge + bonus.dodge,
                            .attack = base.attack + drops.moreAct(),
                            .baseAct = player.attack(),
                            .def = base.def + bonus.def + drops.moreDef(),
                            .penetration = player.penetration + bonus.penetration,
                            .crit = base.crit + bonus.crit,
                            .antiCrit = base.antiCrit + bonus.ten,
                            .critHurt = player.crit_hurt() + bonus.crit_hurt};
    SetSide(isAct, stats, base, ltVO);
}

void FightCalculate::OthPlayerFight(bool isAct, LiveThingVo& ltVO) {
    const auto* player = dynamic_cast<const PlayerBaseVo*>(&ltVO);
    if (!player) return;
    // baseAct matters only for the attacker, since WeaponDamage never reads the target's.
    const FightDataVO stats{.hit = player->hit,
                            .dodge = player->dodge,
                            .attack = player->attack(),
                            .baseAct = isAct ? player->attack() : 0,
                            .def = player->def(),
                            .penetration = player->penetration,
                            .crit = player->crit(),
                            .antiCrit = player->anti_crit,
                            .critHurt = player->crit_hurt()};
    // Passing the same stats twice makes the shares count on the full values.
    SetSide(isAct, stats, stats, ltVO);
}

void FightCalculate::MonsterFight(bool isAct, LiveThingVo& ltVO) {
    const auto* monster = dynamic_cast<const MonsterVo*>(&ltVO);
    // The live record gives only the id and level; the stats are those of the row found for them.
    // A monster has no penetration of its own, so only a buff can give it some.
    const Shared<MonsterVo> row = monster ? MonsterManager::Instance().GetMonsterVo(monster->Id, monster->lv) : nullptr;
    if (!row) return;
    const FightDataVO stats{.hit = row->hit,
                            .dodge = row->dodge,
                            .attack = row->Attack,
                            .baseAct = row->Attack,
                            .def = row->def,
                            .crit = row->crit,
                            .antiCrit = row->anti_crit,
                            .critHurt = mstCritAct};
    SetSide(isAct, stats, stats, ltVO);
}

void FightCalculate::SetSide(bool isAct, FightDataVO stats, const FightDataVO& base, LiveThingVo& ltVO) {
    const auto raise = [&](int FightDataVO::*stat, int flatKind, int shareKind) {
        // Flat and share do not compound: attack 100 with a flat 20 and a share of 0.5 gives 120 +
        // 50 = 170, not 180.
        const int flat = engine::WrapAdd(stats.*stat, ltVO.TotalBuffi(flatKind));
        const float share = ltVO.TotalBuff(shareKind) * static_cast<float>(base.*stat);
        stats.*stat = engine::ToInt(static_cast<float>(flat) + share);
    };
    // A side gets only the buffs that its part in this hit can use: an attacker's defence buffs
    // and a target's attack buffs are left out.
    if (isAct) {
        raise(&FightDataVO::attack, BuffKind::kAttack, BuffKind::kAttackShare);
        raise(&FightDataVO::crit, BuffKind::kCrit, BuffKind::kCritShare);
        raise(&FightDataVO::hit, BuffKind::kHit, BuffKind::kHitShare);
        // These two are multipliers or fractions already, so the buff is simply added, with no
        // share of a base.
        stats.critHurt += ltVO.TotalBuff(BuffKind::kCritHurt);
        stats.penetration += ltVO.TotalBuff(BuffKind::kPenetration);
        _actterVo = stats;
    } else {
        raise(&FightDataVO::antiCrit, BuffKind::kTen, BuffKind::kTenShare);
        raise(&FightDataVO::def, BuffKind::kDef, BuffKind::kDefShare);
        raise(&FightDataVO::dodge, BuffKind::kDodge, BuffKind::kDodgeShare);
        // Replaces the whole record, resistance included, so HitDamage can set the resistance only
        // after this.
        _hitterVo = stats;
    }
}

}  // namespace nightreap
