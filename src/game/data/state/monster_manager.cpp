/*
 * Turns rows of the monster table into separate monster records. A record gets the values of its
 * type first, then the stats and skills of the row for its level. The source rows are only read,
 * so one monster's changes to its own numbers do not reach the next one built. InitData has to
 * fill the table before any type can be found.
 */
#include "game/data/state/monster_manager.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/local_data_manager.hpp"

namespace nightreap {

namespace {

void TakeTemplate(MonsterVo& monster, const MostXMlVO& kind) {
    monster.Type = kind.type;
    monster.Id = kind.mid;
    monster.NameID = kind.name;
    monster.ModleId = kind.modleId;
    monster.SkinId = kind.skinId;
    monster.AttArea = kind.att_area;
    monster.TraceArea = kind.trace_area;
    monster.Speed = kind.speed;
    monster.AttSpeed = kind.att_speed;
    monster.Retime = kind.retime;
    monster.Icon = kind.icon;
    monster.DieHitId = kind.dieHitId;
    monster.DieSound = kind.dieSound;
    monster.CritHitId = kind.critHitId;
    monster.HitSound = kind.hitsound;
    monster.Effect = kind.effect;
    monster.Control = kind.control;
    monster.DeathTime = static_cast<float>(kind.deathTime);
    monster.RelSpeed = kind.relSpeed;
    monster.EffectType = kind.effectType;
    monster.Summon = kind.summon;
    monster.BrokeBlood = kind.brBlood;
    monster.BrokeNames = kind.brNames;
    monster.Height = kind.height;
}

void TakeStats(MonsterVo& monster, const MonsterLevelVO& row) {
    monster.anti_1 = row.Anti1;
    monster.anti_2 = row.Anti2;
    monster.anti_3 = row.Anti3;
    monster.anti_4 = row.Anti4;
    monster.anti_5 = row.Anti5;
    monster.anti_6 = row.Anti6;
    monster.hit = row.Hit;
    monster.dodge = row.Dodge;
    monster.crit = row.Crit;
    monster.anti_crit = row.AntiCrit;
    monster.Attack = row.Attack;
    monster.def = row.Def;
    monster.SetHp(row.HP);
}

// The ids and levels are two comma lists paired by position: "3,7" with "1,2" gives skill 3 at
// level 1 and skill 7 at level 2.
void TakeSkills(MonsterVo& monster, const MonsterLevelVO& row) {
    if (row.SkillID.empty() || row.SkillLevel.empty()) return;
    const auto ids = engine::Split(row.SkillID, ',');
    const auto levels = engine::Split(row.SkillLevel, ',');
    // Lists of unequal length cannot be paired, so the monster gets no skills at all rather than
    // some with the wrong level.
    if (ids.size() != levels.size()) return;

    for (size_t i = 0; i < ids.size(); ++i) {
        const MstSkillVO skill{.id = engine::ParseInt(ids[i]), .level = engine::ParseInt(levels[i])};
        monster.skillDic.Set(skill.id, Make<MstSkillVO>(skill));
    }
}

}  // namespace

void MonsterManager::InitData() { LocalDataManager::Instance().LoadTable("monster", monsterDict); }

Shared<MonsterVo> MonsterManager::GetMonsterVo(int typeId, int level) const {
    const auto kind = monsterDict.Get(typeId);
    if (!kind) return {};

    auto monster = Make<MonsterVo>();
    TakeTemplate(*monster, *kind);
    // Set before the row is looked up, so the record carries the requested level even where no row
    // exists for it.
    monster->lv = level;
    if (const auto row = kind->GetLevelVO(level)) {
        TakeStats(*monster, *row);
        TakeSkills(*monster, *row);
    }
    return monster;
}

}  // namespace nightreap
