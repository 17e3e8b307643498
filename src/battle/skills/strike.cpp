/*
 * Narrows colliders down to the characters to be hit, and settles a single hit by passing the
 * result from FightCalculate to the target.
 */
#include "battle/skills/strike.hpp"

#include "battle/maths/fight_calculate.hpp"
#include "engine/physics/collider.hpp"
#include "game/base/character/character.hpp"

namespace nightreap {

void Strike(const Shared<LiveThingVo>& attacker, Character& target, const Shared<SkillVo>& skill) {
    // A copy, since taking the hit may set off others, as when a barrel bursts.
    target.OnBeHiter(skill,
                     Make<HitedVo>(*FightCalculate::Instance().GetFlightResult(attacker, target.DataVo(), skill)));
}

std::vector<Ref<Character>> TargetsAmong(const std::vector<Ref<engine::Collider>>& colliders) {
    std::vector<Ref<Character>> targets;
    bool hasPlayer = false;
    for (const Ref<engine::Collider>& collider : colliders) {
        const Ref<Character> target = collider->Get<Character>();
        if (!target) continue;
        // The exchange sets the flag and gives its former value, so the first player collider
        // passes and later ones are dropped. Other characters are listed once for each of their
        // colliders.
        if (target->CharacterType == CharacterType::PLAYER && std::exchange(hasPlayer, true)) continue;
        targets.push_back(target);
    }
    return targets;
}

}  // namespace nightreap
