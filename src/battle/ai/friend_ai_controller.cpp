/*
 * Puts keeping up with the player before fighting: from the follow distance on it only walks, and
 * nearer than that it takes the common decision and then looks again for the nearest monster.
 */
#include "battle/ai/friend_ai_controller.hpp"

#include "engine/core/time.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/friend_manager.hpp"

namespace nightreap {

void FriendAIController::DoAI() {
    if (!followTarget) followTarget = CurrentScene()->Player;
    if (!followTarget) return;
    if (DistanceTo(followTarget->Host()) >= FriendManager::followDistance) {
        owner->DoMove(followTarget->Host().Position());
        // Drops a wait left over from the fight, so that it can act as soon as it has caught up.
        nextAITime = engine::Time::Now();
        return;
    }
    BaseAIController::DoAI();
    if (!monsterList().empty()) FindTarget();
}

void FriendAIController::FindTarget() { TargetNearest(monsterList(), 0, traceDistance); }

}  // namespace nightreap
