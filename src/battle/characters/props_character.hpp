#pragma once

#include "game/base/character/character.hpp"

namespace nightreap {

/// A breakable thing on the map. It shakes when it is hit, and bursts and leaves loot when it breaks.
class PropsCharacter final : public Character {
public:
    using Character::OnBleed;

    void OnCreated() override;
    void OnStarted() override;
    void Destroy() override;
    void SetDataVo(Shared<LiveThingVo> dataVo) override;
    void OnBleed(const Shared<HitedVo>& hitedVo, bool isPlayer) override;
    void OnDie() override;

private:
    /// The hits that it plays above and below half its health, and the skill of its end.
    int sHitID = 0;
    int bHitID = 0;
    int dHitID = 0;
    bool isDead = false;
};

}  // namespace nightreap
