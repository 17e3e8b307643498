#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The `ActType` of a skill that is used, and not merely had.
constexpr int kActiveSkill = 1;

/// What a skill costs and does at one level.
struct SkillLevelVo {
    /// The cost of one use, as the skill window words it.
    std::string consume() const;

    int id = 0;
    int PlayerLevel = 0;
    int Gold = 0;  ///< The price of reaching this level.
    int CD = 0;
    int ConsumeType = 0;  ///< One use takes 1: goods, 2: stamina.
    int GoodsID = 0;
    int Count = 0;
    float Att = 0;  ///< Damage in percent of the attack.
    int HP = 0;     ///< Hit points gained each buff step.
    int MP = 0;
    int Hurt = 0;
    float Ten = 0;
    float Crit = 0;
    float Def = 0;
    float CritHurt = 0;
    float Hit = 0;
    float Dodge = 0;
    float Speed = 0;
    float Result = 0;   ///< A passive's effect in percent of the damage.
    int Condition = 0;  ///< A passive's threshold.
    int monsterId = 0;
    /// Fractions of the stat that they change.
    float PreHP = 0;
    float PreHurt = 0;
    float PreCrit = 0;
    float PreTen = 0;
    float PreDef = 0;
    float PreHit = 0;
    float PreDodge = 0;
    float Penetration = 0;
    int Cash = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "PlayerLevel", PlayerLevel);
        field(3, "Gold", Gold);
        field(4, "CD", CD);
        field(5, "ConsumeType", ConsumeType);
        field(6, "GoodsID", GoodsID);
        field(7, "Count", Count);
        field(8, "Att", Att);
        field(9, "HP", HP);
        field(10, "MP", MP);
        field(11, "Hurt", Hurt);
        field(12, "Ten", Ten);
        field(13, "Crit", Crit);
        field(14, "Def", Def);
        field(15, "CritHurt", CritHurt);
        field(16, "Hit", Hit);
        field(18, "Dodge", Dodge);
        field(19, "Speed", Speed);
        field(20, "Result", Result);
        field(21, "Condition", Condition);
        field(22, "monsterId", monsterId);
        field(23, "PreHP", PreHP);
        field(24, "PreHurt", PreHurt);
        field(25, "PreCrit", PreCrit);
        field(26, "PreTen", PreTen);
        field(27, "PreDef", PreDef);
        field(28, "PreHit", PreHit);
        field(29, "PreDodge", PreDodge);
        field(30, "Penetration", Penetration);
        field(31, "Cash", Cash);
    }
};

/// The table's share of a skill: all that a copy takes over.
struct SkillTemplate {
    int Id = 0;
    std::string NameID;
    int Target = 0;  ///< 0 with a `Type`: the skill acts on its caster.
    int Mode = 0;    ///< 0 hits everyone in the area, otherwise only the first.
    int Area = 0;    ///< 1 runs along the caster's facing, otherwise a sphere.
    float AttArea = 0;
    int ActType = 0;  ///< 1 is active, otherwise passive.
    int Type = 0;     ///< The kind of buff it leaves, or of passive it is.
    std::string Icon;
    int SetCD = 0;
    int EffectCd = 0;  ///< The seconds its buff lasts.
    OrderedMap<int, Shared<SkillLevelVo>> levs;
    int skillType = 0;  ///< 0 hits like a gun, otherwise by the level's `Att`.
    int ActIDs = 0;
    int HitIDs = 0;
    int Interrupt = 0;
    float Range = 1;
    int Mobile = 0;  ///< 0 roots the caster.
    float Radius = 0;
    float FlySpeed = 0;
    int Number = 0;
    int ItrptHit = 0;
    std::string itrpthitIds = "0";  ///< The skills whose hits interrupt this one.
    int BuffEffect = 0;
    int Resistance = 0;
    std::string Deatil;  ///< The description, with placeholders.

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "NameID", NameID);
        field(3, "Target", Target);
        field(4, "Mode", Mode);
        field(5, "Area", Area);
        field(6, "AttArea", AttArea);
        field(7, "ActType", ActType);
        field(8, "Type", Type);
        field(9, "Icon", Icon);
        field(10, "SetCD", SetCD);
        field(11, "EffectCd", EffectCd);
        field(12, "levs", levs);
        field(13, "skillType", skillType);
        field(14, "ActIDs", ActIDs);
        field(15, "HitIDs", HitIDs);
        field(16, "Interrupt", Interrupt);
        field(17, "Range", Range);
        field(18, "Mobile", Mobile);
        field(19, "Radius", Radius);
        field(20, "FlySpeed", FlySpeed);
        field(21, "Number", Number);
        field(22, "ItrptHit", ItrptHit);
        field(23, "itrpthitIds", itrpthitIds);
        field(24, "BuffEffect", BuffEffect);
        field(25, "Resistance", Resistance);
        field(26, "Deatil", Deatil);
    }
};

/// One skill: a row of the skill table, or a player's copy of it.
struct SkillVo : SkillTemplate {
    /// The values at the current level, or none.
    Shared<SkillLevelVo> levelVo() const { return getLevelVo(level); }
    Shared<SkillLevelVo> getLevelVo(int nlevel) const;
    /// The level after this one, or this one at the top.
    int nextLevel() const;
    /// The ids of the skills whose hits interrupt this one; empty when none are listed.
    std::vector<std::string> itrptIds() const;
    /// The description with a level's values filled in; empty without a level.
    std::string GetDeatil(const Shared<SkillLevelVo>& levelVo) const;
    /// A copy at level 1, neither equipped nor unlocked, that shares the level rows.
    Shared<SkillVo> Clone() const;

    int level = 1;
    int status = 0;  ///< 1 while equipped.
    bool isOpen = false;
};

/// A skill and the player level that unlocks it.
struct PlayerskillVO {
    int SkillId = 0;
    int Level = 0;

    void Describe(auto& field) {
        field(1, "SkillId", SkillId);
        field(2, "Level", Level);
    }
};

/// The skill and acts that go with one kind of gun, or with a fight prop.
struct WeaponTypeVO {
    int type = 0;
    int skillid = 0;
    int changeClipId = 0;
    int upgunid = 0;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "skillid", skillid);
        field(3, "changeClipId", changeClipId);
        field(4, "upgunid", upgunid);
    }
};

struct BeiDongSKillVo {};

struct ConditionVo {
    int lv = 0;
    int culture = 0;
    int coin = 0;
};

struct FlySkillVo {
    int level = 0;
    int range = 0;
};

}  // namespace nightreap
