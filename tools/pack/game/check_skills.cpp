/*
 * Checks the skill tables along the links between them: a skill leads to its act, hit and buff
 * effect, and a weapon2skill row leads to a skill and to the acts for reloading and upgrading.
 * Acts and hits are also checked step by step in their own right, so links only have to be looked
 * up. Monsters matter twice, for their own effect and for the effect types that every buff effect
 * must cover.
 */
#include "game/base/kinds.hpp"
#include "pack/game/checks.hpp"

namespace pack {
namespace {

constexpr int kActive = 1;
// Values of an act step's `Type`. The reload finding spells out the 8 in its text, so the two must
// change together.
constexpr int kProjectileStep = 1, kFanStep = 4, kSummonStep = 6, kReloadStep = 8;
constexpr std::array kSkillsTheCodeNames{15001, 20004, 20008, 20025, 50015};

// A null act has no steps, so callers can pass a lookup's result as it comes.
bool HasStep(const Shared<ActVO>& act, int type) {
    return act && std::any_of(act->actSteps.begin(), act->actSteps.end(),
                              [type](const auto& entry) { return entry.second->Type == type; });
}

void CheckShake(Checker& check, const auto& step) {
    // A `ShakeMode` of 0 means no shake, and the count is then free.
    check.Expect(step.ShakeMode == 0 || step.ShakeCount > 0, "a shake with no count never ends");
}

void CheckEffect(Checker& check, const std::string& name) { check.Asset("template", "Prefab/Effect/", name); }

void CheckSkill(Checker& check, const SkillVo& skill) {
    const GameContent& game = check.game;
    check.Texture("skill", skill.Icon, "Icon", "its icon");
    check.Expect(!skill.levs.empty(), "a skill needs a level");
    // Levels must be keyed from 1 without a gap. Three levels keyed 1, 2 and 4 fail at 3.
    for (int level = 1; level <= std::ssize(skill.levs); ++level) check.Find(skill.levs, level, "level");
    // An active skill must have an act, so even an id of 0 is looked up. Other skills may leave it
    // at 0.
    if (skill.ActType == kActive || skill.ActIDs != 0) check.Find(game.acts, skill.ActIDs, "act");
    if (skill.HitIDs != 0) check.Find(game.hits, skill.HitIDs, "hit");
    if (skill.BuffEffect != 0) check.Find(game.buffEffects, skill.BuffEffect, "buff effect");
}

void CheckAct(Checker& check, const ActVO& act) {
    for (const auto& [number, step] : act.actSteps) {
        check.Sound(step->SoundId);
        CheckEffect(check, step->Effect);
        check.Asset("template", "Prefab/Summon/", step->ItemName);
        check.Expect(step->Type != kSummonStep, "summoning is not playable");
        CheckShake(check, *step);
    }
    // `len` is used as the key of the last step, so the step found there is the one that must
    // close the act.
    const Shared<ActStepVO> last = act.actSteps.Get(act.len);
    // The value is compared as text, so "0" passes and "0.0" does not.
    check.Expect(last && last->ActKey == "attack" && last->ActValue == "0", "an act's last step must set attack to 0");
}

void CheckHit(Checker& check, const HitVO& hit) {
    for (const auto& [number, step] : hit.hitSteps) {
        CheckEffect(check, step->Effect);
        CheckShake(check, *step);
    }
    const Shared<HitStepVO> last = hit.hitSteps.Get(hit.len);
    check.Expect(last && last->HitKey == "hurt" && last->HitValue == "0", "a hit's last step must set hurt to 0");
}

void CheckWeaponSkills(Checker& check, const WeaponTypeVO& row) {
    const GameContent& game = check.game;
    const Shared<SkillVo> skill = check.Skill(row.skillid);
    // Rows below the first gun subtype need a skill but no shot, reload or `upgunid` act.
    if (!skill || row.type < GoodsType::SUB_TYPE_100) return;
    const Shared<ActVO> shot = game.acts.Get(skill->ActIDs);
    // All three must hold, though either kind of firing step will do.
    check.Expect(
        skill->Mobile != 0 && skill->FlySpeed > 0 && (HasStep(shot, kProjectileStep) || HasStep(shot, kFanStep)),
        "a shot needs Mobile, a FlySpeed and a step that fires");
    check.Expect(HasStep(game.acts.Get(row.changeClipId), kReloadStep),
                 "the reload needs an act with a step of type 8");
    check.Find(game.acts, row.upgunid, "act");
}

void CheckBuffEffects(Checker& check) {
    // Type 0 is always in the set, so a buff effect needs an entry for it even if no monster has
    // that type.
    std::set<int> bearers{0};
    for (const auto& [id, monster] : check.game.monsters) bearers.insert(monster->effectType);
    for (const auto& [id, effects] : check.game.buffEffects) {
        check.At("buffEffect", std::to_string(id));
        // Each buff effect starts from a fresh copy and strikes off the types that it covers. With
        // monsters of types 2, 2 and 3 the set is 0, 2 and 3, so entries for 0 and 2 leave one
        // finding, for 3.
        std::set<int> missing = bearers;
        for (const Shared<BuffEffectVO>& effect : effects) {
            CheckEffect(check, effect->name);
            missing.erase(effect->id);
        }
        for (const int bearer : missing)
            check.Expect(false, fmt::format("there is no entry for effect type {}", bearer));
    }
}

void CheckDropModels(Checker& check, const DropVO& drop) {
    check.Asset("template", "Prefab/Drop/", drop.modelId);
    // A drop's items have models of their own beside the one that the drop names.
    for (const Shared<ItemVO>& item : drop.items) check.Asset("template", "Prefab/Drop/", item->modelId);
}

}  // namespace

void CheckSkills(Checker& check) {
    const GameContent& game = check.game;
    check.Each("cSkill", game.skills, [&](const SkillVo& skill) { CheckSkill(check, skill); });
    for (const int id : kSkillsTheCodeNames) check.Skill(id);
    check.Each("act", game.acts, [&](const ActVO& act) { CheckAct(check, act); });
    check.Each("hit", game.hits, [&](const HitVO& hit) { CheckHit(check, hit); });
    check.Each("nrskill", game.unlockedSkills, [&](const PlayerskillVO& row) { check.Skill(row.SkillId); });
    check.Each("weapon2skill", game.weaponSkills, [&](const WeaponTypeVO& row) { CheckWeaponSkills(check, row); });
    // The walk above cannot tell that these two rows are absent, so they are looked up by key.
    for (const int prop : {GoodsType::SUB_TYPE_16, GoodsType::SUB_TYPE_17}) check.Find(game.weaponSkills, prop, "row");
    CheckBuffEffects(check);
    check.Each("monster", game.monsters, [&](const MostXMlVO& monster) { CheckEffect(check, monster.effect); });
    check.Each("drop", game.drops, [&](const DropVO& drop) { CheckDropModels(check, drop); });
}

}  // namespace pack
