#pragma once

#include "game/base/socket.hpp"

namespace nightreap {

class BaseSkill;

/// What characters and role models ask of the battle: `Socket<BattleKit>::Get()`.
class BattleKit {
public:
    virtual ~BattleKit() = default;

    /// Adds the component that plays a character's attacks.
    virtual BaseSkill& AddActSkill(Node& character) = 0;
    /// Adds the component that plays a character's reactions to hits.
    virtual BaseSkill& AddHitSkill(Node& character) = 0;

    /// A new effect object, playing and never pooled; empty when there is no such effect.
    virtual Ref<Node> CreateEffect(Vec3 worldPos, const std::string& name, Vec3 front) = 0;
    /// Both leave alone a node that is no effect.
    virtual void PlayEffect(Node& effect) = 0;
    virtual void StopEffect(Node& effect) = 0;
};

}  // namespace nightreap
