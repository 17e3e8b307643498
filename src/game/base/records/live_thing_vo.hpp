#pragma once

#include "engine/text/numbers.hpp"
#include "game/base/events.hpp"

namespace nightreap {

class Character;

enum class LiveThingType { Player, OtherPlayer, Monster };

/// The numbers of one living thing in a scene, with its timed buffs and passive skills.
class LiveThingVo {
public:
    LiveThingVo();
    virtual ~LiveThingVo() = default;

    int hp() const { return engine::WrapSubtract(_hp, randNum); }
    void SetHp(int value) { _hp = engine::WrapAdd(value, randNum); }
    int maxHp() const { return engine::WrapSubtract(_maxHp, randNum); }
    void SetMaxHp(int value) { _maxHp = engine::WrapAdd(value, randNum); }

    /// Changes the hit points without telling anyone: never above the maximum, but with no lower bound.
    void AddHp(int num);
    /// Changes the hit points and tells the heal or the hit listener.
    void ChangeHp(int num);
    /// As above, but by at least one point, in the direction that `isplus` gives.
    void ChangeHp(int num, bool isplus);

    /// Records a timed buff in place of any of the same skill, or applies an instant one.
    void AddBuff(const Shared<BufferVO>& item);
    /// Whether a buff of this kind is active.
    bool HasBuffer(int type) const;
    bool HasStopMove() const;
    bool invincible() const;
    /// One step of every buff: heals, drains, and reports those that have ended.
    void CheckBuff();
    /// What the active buffs add to one attribute.
    float TotalBuff(int type);
    int TotalBuffi(int type);
    /// Adds what one buff gives to an attribute to the sum in `total`.
    void AddValue(int type, const BufferVO& item);
    /// Ends the buffs that a hit of this skill interrupts.
    void BeHitBy(int skillId);

    void AddPassiveSkill(const Shared<SkillVo>& skillvo);
    /// Replaces the passive skills.
    void AddPassiveSkill(std::vector<Shared<SkillVo>> skills);
    std::vector<Shared<SkillVo>> GetPsvSkillsByType(int type) const;
    /// Gives the character the buffs of its passive skills that answer a kill.
    void AddKillMstBuff();

    /// Reports every buff as ended and forgets the passive skills.
    void Die();
    /// Lets go of the character, the listeners and the buffs; no timed buff is taken afterwards.
    void Clean();

    /// The offset that masks this record's valuable numbers, 1 to 999.
    const int randNum;
    LiveThingType LType = LiveThingType::Player;
    int id = 0;
    std::string name;
    int level = 0;
    float x = 0;
    float y = 0;
    float r = 0;
    int _mp = 0;
    int _maxMp = 0;
    int exp = 0;
    int maxExp = 0;
    /// Resistances; a hitting skill's `Resistance` picks one.
    float anti_1 = 0;
    float anti_2 = 0;
    float anti_3 = 0;
    float anti_4 = 0;
    float anti_5 = 0;
    float anti_6 = 0;

    Ref<Character> character;
    RemoveBuffEvent removeEvent;
    HitByBuffEvent hitEvent;
    AddHpByBuffEvent addHpEvent;

private:
    /// The buff at that place, or none past the end. Walks go by place because a listener may change the map.
    Shared<BufferVO> BuffAt(size_t place) const;
    /// What one step of a buff does to the hit points; nothing for a kind that leaves them alone.
    std::optional<int> HpChangeOf(const BufferVO& buff) const;
    void Heal(int amount);
    void ReportHit(int damage);

    int _hp = randNum;
    int _maxHp = randNum;
    /// By skill id. An ended buff stays until its skill lands again.
    std::optional<OrderedMap<int, Shared<BufferVO>>> _buff{std::in_place};
    std::vector<Shared<SkillVo>> _psvList;
    /// Reused for every hit, so that a buff step allocates no record.
    Shared<HitedVo> hitedVo;
    float total = 0;
};

}  // namespace nightreap
