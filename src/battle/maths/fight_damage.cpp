/*
 * Turns the stats in _actterVo and _hitterVo into damage. HitDamage takes either the skill
 * formula, which has no dice, or the weapon formula, which rolls for a hit, a value in a band and
 * a critical. ApplyPassives then changes the result and the attacker's health, so it has to come
 * last.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/maths/fight_calculate.hpp"
#include "battle/maths/percent.hpp"
#include "engine/core/random.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/records/skill_vo.hpp"

// How `FightCalculate` gets from the two sides' stats to the damage.
namespace nightreap {
namespace {

using engine::Random, engine::ToInt;

constexpr float kLeastRollShare = 0.2f;

int Scaled(float factor, int value) { return ToInt(factor * static_cast<float>(value)); }

/// A skill's `Resistance` picks one of the six, counting from 1.
float ResistanceOf(const LiveThingVo& target, int kind) {
    const std::array all{target.anti_1, target.anti_2, target.anti_3, target.anti_4, target.anti_5, target.anti_6};
    return kind >= 1 && kind <= std::ssize(all) ? all[kind - 1] : 0;
}

}  // namespace

void FightCalculate::HitDamage(LiveThingVo& attacker, LiveThingVo& hiter, const Shared<SkillVo>& skillvo) {
    // Buffs can push either stat below zero. For defence this also matters to SkillDamage, where a
    // negative base with a fractional power has no real result.
    if (_actterVo.attack < 0) _actterVo.attack = 1;
    if (_hitterVo.def < 0) _hitterVo.def = 1;
    _hitterVo.resistance = skillvo ? ResistanceOf(hiter, skillvo->Resistance) : 0;
    // A skill of type 0 is dealt as a weapon shot, but with the resistance chosen by that skill.
    damage = skillvo && skillvo->skillType != 0 ? SkillDamage(*skillvo) : WeaponDamage();
    ApplyPassives(attacker, hiter);
}

int FightCalculate::SkillDamage(const SkillVo& skill) const {
    const Shared<SkillLevelVo> levelVo = skill.levelVo();
    if (!levelVo) return 0;
    // Defence 100 with a power of 0.5 takes 10 percent off; with Att 150 and attack 200, 300
    // becomes 270. Once the power term passes 100 the damage is negative, which GetFlightResult
    // reports as 0.
    const double passed = 1 - 0.01 * std::pow(static_cast<double>(_hitterVo.def), static_cast<double>(skillCfct));
    const float force = levelVo->Att * static_cast<float>(_actterVo.attack) * 0.01f;
    return ToInt(passed * static_cast<double>(force));
}

int FightCalculate::WeaponDamage() {
    if (!RollHit()) return 0;

    // Attack 100, defence 40 and penetration 0.25 leave 45. With baseAct 100, a factor of 1 adds
    // 50 and a factor of 3 adds 75, so the band runs from 95 to 120.
    const int pierced = std::max(Scaled(1 - _actterVo.penetration, _actterVo.attack - _hitterVo.def), 0);
    const auto bandEnd = [&](float factor) {
        return ToInt(factor * static_cast<float>(_actterVo.baseAct) / (factor + 1) + static_cast<float>(pierced));
    };
    int result = Random::Range(bandEnd(fileNum), bandEnd(fileNum1));

    isBaoji = RollCritical();
    if (isBaoji) result = Scaled(_actterVo.critHurt, result);
    // Resistance works on the critical value, and a resisted hit still does at least 1.
    if (_hitterVo.resistance != 0) result = std::max(Scaled(1 - _hitterVo.resistance, result), 1);
    return result;
}

bool FightCalculate::RollHit() const {
    const int hit = _actterVo.hit;
    // Hit 100 against dodge 50 lands two times in three. The floor keeps the range positive when a
    // buff makes dodge strongly negative.
    const int hitBase = std::max(Scaled(kLeastRollShare, hit), 1);
    return Random::Range(0, std::max(hit + _hitterVo.dodge, hitBase)) < hit;
}

bool FightCalculate::RollCritical() const {
    // 64 bits keep the product with 100 from overflowing. Crit 300 against 100 gives 50 percent.
    const int64_t crit = _actterVo.crit;
    const int64_t sum = crit + _hitterVo.antiCrit;
    const int64_t chance = sum == 0 ? 0 : (crit - _hitterVo.antiCrit) * 100 / sum;
    // Without the first test, a roll of 0 would be critical even at a chance of 0.
    return chance >= 1 && Random::Range(0, 100) <= chance;
}

void FightCalculate::ApplyPassives(LiveThingVo& attacker, LiveThingVo& hiter) {
    // Hands each passive that the damage sets off its share of that damage.
    const auto answer = [&](const LiveThingVo& side, int type, const auto& apply) {
        for (const Shared<SkillVo>& skill : side.GetPsvSkillsByType(type)) {
            const Shared<SkillLevelVo> levelVo = skill->levelVo();
            if (!levelVo || damage < levelVo->Condition) continue;
            apply(PercentOf(levelVo->Result, damage));
            if (hiter.character) hiter.character->PassiveHit(skill);
            if (attacker.character) attacker.character->PassiveAct(skill);
        }
    };
    // The order matters, as each share is taken of the current damage. From 100, a 10 percent heal
    // gives 10, a 20 percent absorption leaves 80, and a 25 percent reflection then returns 20,
    // not 25.
    answer(attacker, SkillType::TYPE_102, [&](int share) { attacker.ChangeHp(share, true); });
    answer(hiter, SkillType::TYPE_100, [&](int share) { damage -= share; });
    answer(hiter, SkillType::TYPE_101, [&](int share) { attacker.ChangeHp(-share, false); });

    for (const Shared<SkillVo>& skill : hiter.GetPsvSkillsByType(SkillType::TYPE_104)) {
        const Shared<SkillLevelVo> levelVo = skill->levelVo();
        // Condition is a percentage of full health here, not a least damage. The caller has yet to
        // apply this hit, so hp() is the health before it.
        if (levelVo && hiter.character && hiter.hp() <= PercentOf(levelVo->Condition, hiter.maxHp())) {
            hiter.character->AddBuffer(skill, true);
        }
    }
}

}  // namespace nightreap
