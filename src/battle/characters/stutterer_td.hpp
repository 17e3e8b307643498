#pragma once

#include "battle/characters/monster_character.hpp"

namespace nightreap {

/// A turret: a monster that stays where it is put, turns only its head, and draws the other monsters' attacks.
class StuttererTD final : public MonsterCharacter {
public:
    void OnCreated() override;
    void OnStarted() override;
    void RotateTo(Vec3 targetPosition, Vec3 pos, float speed) override;
    bool IsAiming(Vec3 targetPosition) const override;
    void OnDie() override;

private:
    void EachFrame() override;
    void dispose() { Destroy(); }
    /// The head's model looks backward, so it aims along the line from the target to itself.
    Vec3 HeadDirectionFor(Vec3 targetPosition) const;

    Ref<Node> updateGO;
    Vec3 pos;
    Quat lookAtTarget{1, 0, 0, 0};
};

}  // namespace nightreap
