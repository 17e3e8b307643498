#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"
#include "game/base/records/hited_vo.hpp"

namespace nightreap {

/// The kinds of skill, by a skill's `Type`. Those from 1 to 25 leave the `BuffKind` of the same number.
struct SkillType {
    enum : int {
        TYPE_0,
        TYPE_1,
        TYPE_2,
        TYPE_3,
        TYPE_4,
        TYPE_5,
        TYPE_6,
        TYPE_7,
        TYPE_8,
        TYPE_9,
        TYPE_10,
        TYPE_11,
        TYPE_12,
        TYPE_13,
        TYPE_14,
        TYPE_15,
        TYPE_16,
        TYPE_17,
        TYPE_18,
        TYPE_19,
        TYPE_20,
        TYPE_21,
        TYPE_22,
        TYPE_23,
        TYPE_24,
        TYPE_25,
        TYPE_100 = 100,  ///< Absorbs a share of the damage taken.
        TYPE_101,        ///< Reflects a share of the damage taken.
        TYPE_102,        ///< Heals by a share of the damage dealt.
        TYPE_103,
        TYPE_104,  ///< A last stand: a buff when hit at low health.
        TYPE_105,  ///< A buff for each kill.
    };
};

/// One side's stats for the hit being worked out.
struct FightDataVO {
    /// Zeroes all but the resistance.
    void Reset() { *this = {.resistance = resistance}; }

    int hit = 0;
    int dodge = 0;
    int attack = 0;
    int baseAct = 0;  ///< The attack without bonuses, which widens the damage band.
    int def = 0;
    float penetration = 0;
    int crit = 0;
    int antiCrit = 0;
    float critHurt = 0;  ///< What a critical hit multiplies the damage by.
    float resistance = 0;
};

/// The result of one fight.
struct CalculateVO {
    int star = 1;
    int maxKill = 0;
    int finishTime = 0;
    float hpPre = 0;  ///< The share of the player's hit points that is left.
    int score = 0;
    /// The scores that two and three stars take.
    int star2 = 0;
    int star3 = 0;
};

/// Turns stats into numbers: the damage of a hit, the kill streak, and a fight's score and stars.
class FightCalculate : public engine::Single<FightCalculate> {
public:
    /// Reads the coefficients, the first time.
    void Start();
    /// A new fight begins.
    void Reset();

    /// One hit, which the caller applies; no skill means a plain shot. The next call overwrites the record.
    Shared<HitedVo> GetFlightResult(const Shared<LiveThingVo>& attacker, const Shared<LiveThingVo>& hiter,
                                    const Shared<SkillVo>& skillvo);

    /// Counts a kill, and says whether the last hit was critical.
    bool KillMonster();
    void FightOver(float hpPre, int star2, int star3);
    /// Throws before the first `FightOver`.
    Shared<CalculateVO> FinalScore();

    bool isPvP = false;
    float startTime = 0;
    float endTime = 0;
    float killTime = 0;
    /// The streak that the latest kill belongs to.
    int maxKill = 0;

private:
    /// Each gathers both sides' stats for one kind of attacker.
    void CombatPlayer(LiveThingVo& attacker, LiveThingVo& hiter);
    void CombatOtherPlayer(LiveThingVo& attacker, LiveThingVo& hiter);
    void CombatMonster(LiveThingVo& attacker, LiveThingVo& hiter);
    /// Each gathers one side: the attacker when `isAct` is set.
    void PlayerFight(bool isAct, LiveThingVo& ltVO);
    void OthPlayerFight(bool isAct, LiveThingVo& ltVO);
    void MonsterFight(bool isAct, LiveThingVo& ltVO);
    /// Stores a side's stats with its buffs, whose shares are taken of `base`.
    void SetSide(bool isAct, FightDataVO stats, const FightDataVO& base, LiveThingVo& ltVO);

    void HitDamage(LiveThingVo& attacker, LiveThingVo& hiter, const Shared<SkillVo>& skillvo);
    int SkillDamage(const SkillVo& skill) const;
    int WeaponDamage();
    bool RollHit() const;
    bool RollCritical() const;
    void ApplyPassives(LiveThingVo& attacker, LiveThingVo& hiter);

    bool started = false;
    /// The factors of the damage band's lower and upper end.
    float fileNum = 0;
    float fileNum1 = 0;
    /// The seconds within which a kill extends the streak.
    float kill4time = 0;
    /// Every monster's `critHurt`.
    float mstCritAct = 0;
    /// The power to which defence is raised against skills.
    float skillCfct = 0;

    int countKill = 0;
    Shared<CalculateVO> calculate;
    FightDataVO _actterVo;
    FightDataVO _hitterVo;
    Shared<HitedVo> hitedVo = Make<HitedVo>();
    int damage = 0;
    bool isBaoji = false;
};

}  // namespace nightreap
