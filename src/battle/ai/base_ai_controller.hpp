#pragma once

#include <limits>

#include "engine/scene/layers.hpp"
#include "game/base/character/base_character_state.hpp"

namespace engine {
class RigidBody;
}

namespace nightreap {

enum class ActionState { None, trace, attack, idle };

/// Decides in each step whether its owner chases or attacks its target. By itself it hunts the player's side.
/// Add it with `Character::AddState`.
class BaseAIController : public BaseCharacterState {
public:
    using Targets = std::vector<Ref<Character>>;

    /// Pauses every controller: `BaseAIController::isStop() = true`.
    static bool& isStop();
    /// Whom the monsters hunt, and whom the player's side hunts.
    static Targets& playerList();
    static Targets& monsterList();

    void Lock() override;
    void UnLock() override;
    virtual void DoAI();
    virtual void StopMove();
    virtual void FindTarget();

    bool canMove = true;
    bool isMonster = true;
    /// It has seen a target or been hit, and now looks beyond `traceDistance` too.
    bool isActive = false;
    float moveSpeed = 0;
    float traceDistance = kAnyDistance;
    float attackDistance = 0;
    /// The seconds that it waits after an attack.
    float attackSpeed = 0;
    engine::LayerMask EnmenyLayer = 0;
    std::string EnmenyTag;
    Ref<Character> curTarget;
    /// Whom a friend robot stays with.
    Ref<Character> followTarget;

protected:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    /// The seconds between two steps of a chase.
    virtual float TracePause() const { return 0; }
    /// Takes the nearest living one within those distances as the target; of equals, the first.
    void TargetNearest(const Targets& candidates, float nearest, float farthest);
    float DistanceTo(const Node& other) const { return glm::distance(Host().Position(), other.Position()); }

    float nextAITime = 0;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachStep() override;
    void CheckAttack();

    Ref<engine::RigidBody> body_;
    ActionState actionState = ActionState::None;
    bool paused_ = false;
};

/// The arena opponent, which picks its way once a second.
class ArenaAIController final : public BaseAIController {
    float TracePause() const override { return 1; }
};

}  // namespace nightreap
