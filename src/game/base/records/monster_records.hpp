#pragma once

#include "game/base/records/live_thing_vo.hpp"

namespace nightreap {

/// The values of a monster type at one level.
struct MonsterLevelVO {
    int Level = 0;
    int HP = 0;
    int Attack = 0;
    int Def = 0;
    int Hit = 0;
    int Dodge = 0;
    int Crit = 0;
    int AntiCrit = 0;
    float Anti1 = 0;
    float Anti2 = 0;
    float Anti3 = 0;
    float Anti4 = 0;
    float Anti5 = 0;
    float Anti6 = 0;
    std::string SkillID;
    std::string SkillLevel;

    void Describe(auto& field) {
        field(1, "Level", Level);
        field(2, "HP", HP);
        field(3, "Attack", Attack);
        field(4, "Def", Def);
        field(5, "Hit", Hit);
        field(6, "Dodge", Dodge);
        field(7, "Crit", Crit);
        field(8, "AntiCrit", AntiCrit);
        field(9, "Anti1", Anti1);
        field(10, "Anti2", Anti2);
        field(11, "Anti3", Anti3);
        field(12, "Anti4", Anti4);
        field(13, "Anti5", Anti5);
        field(14, "Anti6", Anti6);
        field(15, "SkillID", SkillID);
        field(16, "SkillLevel", SkillLevel);
    }
};

/// One type of monster, as the table describes it.
struct MostXMlVO {
    Shared<MonsterLevelVO> GetLevelVO(int level) const;

    int type = 0;
    int mid = 0;
    std::string name;
    std::string icon;
    std::string modleId;
    std::string skinId;
    float att_area = 0;
    float trace_area = 0;
    float speed = 0;
    float att_speed = 0;  ///< Seconds between two attacks.
    float retime = 0;     ///< Seconds it takes to rise from the ground.
    int dieSound = 0;
    int hitsound = 0;
    int dieHitId = 0;
    int critHitId = 0;
    int deathTime = 0;  ///< Seconds the body stays.
    std::string effect;
    std::string control;
    int effectType = 0;
    float relSpeed = 0;  ///< The speed that its run clip was made for.
    std::string intro;
    OrderedMap<int, Shared<MonsterLevelVO>> levDict;
    int summon = 0;  ///< The type that takes its place when it dies.
    /// Body parts, and the shares of hit points at which they break off.
    std::vector<std::string> brNames;
    std::vector<float> brBlood;
    float height = 0;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "mid", mid);
        field(3, "name", name);
        field(4, "icon", icon);
        field(5, "modleId", modleId);
        field(6, "skinId", skinId);
        field(7, "att_area", att_area);
        field(8, "trace_area", trace_area);
        field(9, "speed", speed);
        field(10, "att_speed", att_speed);
        field(11, "retime", retime);
        field(12, "dieSound", dieSound);
        field(13, "hitsound", hitsound);
        field(14, "dieHitId", dieHitId);
        field(15, "critHitId", critHitId);
        field(16, "deathTime", deathTime);
        field(17, "effect", effect);
        field(18, "control", control);
        field(19, "effectType", effectType);
        field(20, "relSpeed", relSpeed);
        field(21, "intro", intro);
        field(22, "levDict", levDict);
        field(23, "summon", summon);
        field(24, "brNames", brNames);
        field(25, "brBlood", brBlood);
        field(26, "height", height);
    }
};

/// One skill of a monster.
struct MstSkillVO {
    int id = 0;
    int level = 0;
};

/// One monster in a battle, built from its type and level.
struct MonsterVo : LiveThingVo {
    /// The level of one of its skills; 1 for a skill it lacks.
    int getlevel(int skillId) const;

    int Type = 0;
    int Id = 0;
    std::string NameID;
    std::string ModleId;
    std::string SkinId;
    int Attack = 0;
    int def = 0;
    int lv = 0;
    float AttArea = 0;
    float TraceArea = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int anti_crit = 0;
    float Speed = 0;
    float AttSpeed = 0;
    float Retime = 0;
    /// The table's resistances. They hide those of `LiveThingVo`, which the monster's character fills from them.
    float anti_1 = 0;
    float anti_2 = 0;
    float anti_3 = 0;
    float anti_4 = 0;
    float anti_5 = 0;
    float anti_6 = 0;
    std::string intro;
    std::string Icon;
    int DieHitId = 0;
    int DieSound = 0;
    float DeathTime = 0;
    int CritHitId = 0;
    int HitSound = 0;
    std::string Effect;
    std::string Control;
    float RelSpeed = 1;
    int EffectType = 0;
    int Summon = 0;
    std::vector<std::string> BrokeNames;
    std::vector<float> BrokeBlood;
    float Height = 0;
    OrderedMap<int, Shared<MstSkillVO>> skillDic;
};

/// Factors on a monster's stats.
struct MonsterXiShuVO {
    float MonsterAttack = 1;
    float MonsterHP = 1;
    float MonsterDef = 1;
    float MonsterHit = 1;
    float MonsterDodge = 1;
    float MonsterCrit = 1;
    float MonsterSpeed = 1;
    float MonsterAttSpeed = 1;
    float MonsterRetime = 1;
};

}  // namespace nightreap
