/*
 * Serves the kit's requests with the battle's own classes: BaseAct and BaseHit become the skills,
 * EffectManager makes the effects, and BasicEffect plays and stops them.
 */
#include "battle/real_battle_kit.hpp"

#include "battle/effects/basic_effect.hpp"
#include "battle/effects/effect_manager.hpp"
#include "battle/skills/base_act.hpp"
#include "battle/skills/base_hit.hpp"

namespace nightreap {

BaseSkill& RealBattleKit::AddActSkill(Node& character) { return character.Add<BaseAct>(); }

BaseSkill& RealBattleKit::AddHitSkill(Node& character) { return character.Add<BaseHit>(); }

Ref<Node> RealBattleKit::CreateEffect(Vec3 worldPos, const std::string& name, Vec3 front) {
    return EffectManager::Instance().CreateEffect(worldPos, name, front);
}

void RealBattleKit::PlayEffect(Node& effect) {
    // A node without a BasicEffect is passed over silently, here and in StopEffect.
    if (const Ref<BasicEffect> player = effect.Get<BasicEffect>()) player->Play();
}

void RealBattleKit::StopEffect(Node& effect) {
    if (const Ref<BasicEffect> player = effect.Get<BasicEffect>()) player->Stop();
}

}  // namespace nightreap
