#pragma once

#include "battle/characters/gun_data.hpp"
#include "game/base/character/character.hpp"

namespace engine {
class NavAgent;
}

namespace nightreap {

class BaseAIController;

/// An active skill, and the time at which it can be used again.
struct InUseSkill {
    Shared<SkillVo> skillVo;
    float expriedTime = 0;
};

/// A fighter made from another player's record and driven by an AI: a friend robot or the arena opponent.
class OtherPlayerCharacter final : public Character {
public:
    void OnCreated() override;
    void OnStarted() override;
    void Destroy() override;
    /// It fights with its own resistances and passive skills.
    void SetDataVo(Shared<LiveThingVo> dataVo) override;
    const Shared<PlayerBaseVo>& playerVo() const { return _playerVo; }
    float moveSpeed() const override;
    bool isVip() const override;

    void DoMove(Vec3 target) override;
    void StopMove() override;
    /// Uses a skill that is ready, and otherwise the gun.
    void DoAttack() override;
    void DoFire();
    void StopAttack() override;
    void StopFire() override;
    void CurBullet() override;
    void ResetClip() override;
    void OnDie() override;

    Ref<BaseAIController> playerAIController;

private:
    bool UseReadySkill();

    Shared<PlayerBaseVo> _playerVo;
    Ref<engine::NavAgent> navMeshAgent;
    GunData gun_;
    bool isChangeClip = false;
    std::vector<InUseSkill> ZDSkillList;
};

}  // namespace nightreap
