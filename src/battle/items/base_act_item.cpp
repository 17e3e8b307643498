/*
 * Holds what battle items share: taking over a skill's values, hitting one target or all within an
 * area, and ending in a burst. Subclasses decide when to call `Damage` or `Explode`, and both pass
 * the attacker and the skill on to `Strike`.
 */
#include "battle/items/base_act_item.hpp"

#include "battle/effects/effect_manager.hpp"
#include "battle/skills/step_tools.hpp"
#include "battle/skills/strike.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/character/character.hpp"

namespace nightreap {

void BaseActItem::SetSkillVO(const Shared<SkillVo>& skill) {
    _skillVO = skill;
    // An empty skill is stored, but speed, fuse and number keep their values. A real one
    // overwrites them, so values of one's own must be set afterwards.
    if (!skill) return;
    speed = skill->FlySpeed;
    setCd = skill->SetCD;
    number = skill->Number;
}

void BaseActItem::Damage(Node& target) const {
    if (const Ref<Character> character = target.Get<Character>()) Strike(attacker, *character, _skillVO);
}

void BaseActItem::ShowImpact(const std::string& effect) const {
    EffectManager::Instance().ShowEffect(Host().Position(), effect, Host().Forward());
}

void BaseActItem::ShowBurst(Vec3 point, Vec3 front) const {
    // Without a named effect the sound is left out too, since it plays on the effect's node.
    if (!IsNamed(effectName)) return;
    const Ref<Node> effect = EffectManager::Instance().ShowEffect(point, effectName, front);
    if (soundId != 0) PlaySound(soundId, effect);
}

void BaseActItem::Shake() const {
    if (shakemod == 0) return;
    CameraShakeManager::Instance().Play(shakecount, shakemod, amplitude, shaketime, _skillVO ? _skillVO->Id : 0);
}

void BaseActItem::HitArea() const {
    // The shake comes before the skill check, so an item without a skill still shakes the camera
    // though it hurts nobody.
    Shake();
    if (!_skillVO) return;
    const Vec3 centre = Host().Position();
    for (const Ref<Character>& target :
         TargetsAmong(engine::Physics::OverlapSphere(centre, _skillVO->AttArea, layerMask))) {
        if (islook == 1) target->LookTo(centre);
        Strike(attacker, *target, _skillVO);
    }
}

void BaseActItem::Explode() {
    ShowBurst(Host().Position());
    HitArea();
    // `Dispose` is virtual, so a subclass can clean up here. It comes last because the burst and
    // the hit use the item's position.
    Dispose();
}

// The attacker and the skill are not among these fields, so they have to be set in code.
void BaseActItem::Describe(engine::Fields& field) {
    field("range", range);
    field("speed", speed);
    field("time", time);
    field("number", number);
    field("setCd", setCd);
    field("layerMask", layerMask);
    field("enmenyTag", enmenyTag);
    field("ownerTag", ownerTag);
    field("effectName", effectName);
    field("soundId", soundId);
    field("islook", islook);
    field("shakemod", shakemod);
    field("shakecount", shakecount);
    field("shaketime", shaketime);
    field("amplitude", amplitude);
}

}  // namespace nightreap
