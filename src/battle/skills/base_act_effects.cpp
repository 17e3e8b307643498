/*
 * Shows the current step and clears up after it: ShowStep runs the sound, effect and camera shake,
 * and EndStepEffect decides by EffectStop and EffectLife what becomes of the effect. Step and bone
 * effects pass through KeepEffect into effList, from which StopEffects ends them together, while
 * the muzzle flash is held apart in _fireCls. _effObj is the node that ReleaseEffect hands back to
 * EffectManager.
 */
#include "battle/skills/base_act.hpp"
#include "battle/skills/step_tools.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/act_hit_manager.hpp"

// What the steps of `BaseAct` show: sounds, effects and shakes.
namespace nightreap {

void BaseAct::ShowStep() {
    const bool launches = stepVO->Type == ActtingType::TYPE1 || stepVO->Type == ActtingType::TYPE4;
    // A skill's projectile takes all this along for its burst.
    if (launches && !isWeapon) return;

    if (stepVO->SoundId != 0) PlaySound(stepVO->SoundId, Host());
    // TYPE7 is left out because DoStepAction puts its effect on a bone.
    if (IsNamed(stepVO->Effect) && stepVO->Type != ActtingType::TYPE7) launches ? ShowMuzzleEffect() : ShowStepEffect();
    if (stepVO->ShakeMode != 0) CallIn(stepVO->ShakeDelay, *this, &BaseAct::Shake);
}

void BaseAct::ShowMuzzleEffect() {
    if (!gun) return;
    // A flash of that name already under the gun is played again, so repeated shots need not
    // create new ones.
    Ref<Node> flash = gun->Find(stepVO->Effect);
    if (!flash) {
        flash = EffectManager::Instance().CreateEffect(FirePoint(_firePos), stepVO->Effect, Host().Forward());
        if (!flash) return;
        flash->AttachTo(gun);
        flash->SetLocalPosition(_firePos);
    }
    _fireCls = EffectOn(flash);
    if (_fireCls) _fireCls->Play();
}

void BaseAct::ShowStepEffect() {
    _effObj = ShowEffectOf(*stepVO, FirePoint(stepVO->EffectPos()), Host().Forward());
    KeepEffect(_effObj);
}

// Leaves _effObj alone, so ReleaseEffect does not hand this node back and it stays on its bone for
// the next use.
void BaseAct::ShowBoneEffect() {
    const Ref<Node> root = Bone();
    if (!root || !IsNamed(stepVO->Effect)) return;
    Ref<Node> effect = root->Find(stepVO->Effect);
    if (!effect) {
        effect = EffectManager::Instance().CreateEffect(root->Position(), stepVO->Effect, Host().Forward());
        if (!effect) return;
        effect->AttachTo(root);
        effect->SetLocalPosition(stepVO->EffectPos());
    }
    KeepEffect(effect);
}

void BaseAct::KeepEffect(Ref<Node> effect) {
    _effect = EffectOn(effect);
    if (!_effect) return;
    // With EffectStop 0 and EffectLife 2 the effect gets Stop(2) right now. With EffectStop 1 the
    // end of the step stops it instead, whatever its life.
    if (stepVO->EffectStop != kStopOwnEffect && stepVO->EffectLife != 0) _effect->Stop(stepVO->EffectLife);
    effList.push_back(_effect);
}

void BaseAct::EndStepEffect() {
    if (stepVO->EffectStop == kStopAllEffects) return StopEffects();
    const bool hasEffect = IsNamed(stepVO->Effect);
    if (stepVO->EffectStop == kStopOwnEffect) {
        if (hasEffect && _effect) {
            _effect->Stop();
            // Someone else may be showing it by the time this act is stopped.
            std::erase(effList, _effect);
        }
        ReleaseEffect();
    } else if (hasEffect && stepVO->EffectLife == 0) {
        ReleaseEffect();
    }
}

void BaseAct::ReleaseEffect() {
    // _effObj is emptied as it is handed over, so the same node cannot be given back twice.
    if (stepVO->IsWorld == 0) EffectManager::Instance().PushEffect(std::exchange(_effObj, nullptr));
}

void BaseAct::StopEffects() {
    // The list is emptied before the first Stop, so the loop walks a list that nothing else can
    // change.
    for (const Ref<BasicEffect>& effect : std::exchange(effList, {})) {
        if (effect) effect->Stop();
    }
}

void BaseAct::Shake() { ShakeCamera(*stepVO, _skillVO); }

void BaseAct::Passive(const Shared<SkillVo>& skill) {
    const Shared<ActVO> act = skill ? ActHitManager::Instance().GetActVOById(skill->ActIDs) : nullptr;
    if (act) ShowPassive(act->actSteps, Host());
}

void BaseAct::ResetWeapon() {
    BaseSkill::ResetWeapon();
    if (_fireCls) ResourcesManager::DestorySceneObject(_fireCls->Host());
    _fireCls = nullptr;
}

Vec3 BaseAct::FirePoint(Vec3 offset) const {
    // Although const, this moves the shared fireTrans, and each call overwrites the offset of the
    // last.
    fireTrans->SetLocalPosition(offset);
    return fireTrans->Position();
}

}  // namespace nightreap
