#pragma once

#include "game/base/battle_kit.hpp"

namespace nightreap {

/// Gives the characters' base the battle's skills and effects.
class RealBattleKit final : public BattleKit {
public:
    BaseSkill& AddActSkill(Node& character) override;
    BaseSkill& AddHitSkill(Node& character) override;
    Ref<Node> CreateEffect(Vec3 worldPos, const std::string& name, Vec3 front) override;
    void PlayEffect(Node& effect) override;
    void StopEffect(Node& effect) override;
};

}  // namespace nightreap
