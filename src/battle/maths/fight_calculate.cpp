/*
 * Works out a single hit from two live records, and keeps the kill streak and the score of the
 * running fight. Start must come before the first hit, because the factors are zero until it has
 * read them. Reset opens a fight, KillMonster extends the streak, and FightOver turns time, health
 * and streak into the score that FinalScore hands out.
 */
#include "battle/maths/fight_calculate.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/data/config/coefficient.hpp"

namespace nightreap {
namespace {

float Factor(const std::string& key) { return Coefficient::Instance().GetCfct(key); }

}  // namespace

void FightCalculate::Start() {
    if (std::exchange(started, true)) return;
    fileNum = Factor("combat");
    fileNum1 = Factor("combat2");
    kill4time = Factor("killTime");
    mstCritAct = Factor("mstbjAct");
    skillCfct = Factor("skillCfct");
}

void FightCalculate::Reset() {
    startTime = engine::Time::Now();
    endTime = killTime = 0;
    maxKill = countKill = 0;
}

Shared<HitedVo> FightCalculate::GetFlightResult(const Shared<LiveThingVo>& attacker, const Shared<LiveThingVo>& hiter,
                                                const Shared<SkillVo>& skillvo) {
    isBaoji = hitedVo->isBaoji = false;
    damage = hitedVo->damage = 0;
    if (!hiter) return hitedVo;
    // Also with no attacker: the caller sets the target's hit points to this.
    hitedVo->hitedhp = hiter->hp();
    if (!attacker || hiter->invincible()) return hitedVo;

    // A gatherer that finds no record returns early, and its side must then hold zeros rather than
    // the stats of the previous hit.
    _actterVo.Reset();
    _hitterVo.Reset();
    switch (attacker->LType) {
        case LiveThingType::Player: CombatPlayer(*attacker, *hiter); break;
        case LiveThingType::OtherPlayer: CombatOtherPlayer(*attacker, *hiter); break;
        default: CombatMonster(*attacker, *hiter);
    }
    HitDamage(*attacker, *hiter, skillvo);

    hitedVo->isBaoji = isBaoji;
    hitedVo->damage = std::max(damage, 0);
    // Only the remaining points stop at 0: a hit of 50 on 30 points leaves 0 but still reports 50.
    hitedVo->hitedhp = std::max(engine::WrapSubtract(hiter->hp(), hitedVo->damage), 0);
    return hitedVo;
}

bool FightCalculate::KillMonster() {
    const float now = engine::Time::Now();
    // With a window of 3 seconds, kills at 10, 12 and 16 count 1, 2 and 1.
    countKill = now - killTime <= kill4time ? countKill + 1 : 1;
    maxKill = countKill;
    killTime = now;
    return isBaoji;
}

void FightCalculate::FightOver(float hpPre, int star2, int star3) {
    if (!calculate) calculate = Make<CalculateVO>();
    CalculateVO& result = *calculate;
    endTime = engine::Time::Now();
    result.hpPre = hpPre;
    result.star2 = star2;
    result.star3 = star3;
    result.finishTime = engine::ToInt(endTime - startTime);

    const float score = Factor("score1") * hpPre + Factor("score2") * static_cast<float>(maxKill) -
                        Factor("score3") * static_cast<float>(result.finishTime);
    result.score = std::max(engine::ToInt(score), 1);
    // The higher threshold is tested first: with star2 at 50 and star3 at 90, a score of 80 earns
    // two stars.
    result.star = result.score >= star3 ? 3 : result.score >= star2 ? 2 : 1;
}

Shared<CalculateVO> FightCalculate::FinalScore() {
    calculate->maxKill = maxKill;
    return calculate;
}

}  // namespace nightreap
