/*
 * Plays for the player in a fixed order: fight, collect, walk on. After the common decision it
 * looks again for the nearest monster, seeks a drop only without one, and heads for the next area
 * only when neither is left and the scene allows it.
 */
#include "battle/ai/player_ai_controller.hpp"

#include "battle/drops/drop_manager.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

/// Shots start beyond a monster that is nearer than this.
constexpr float miniAttackDistance = 0.5f;

}  // namespace

void PlayerAIController::DoAI() {
    BaseAIController::DoAI();
    FindTarget();
    if (!curTarget) PickUpDrop();

    const Shared<GameScene> scene = CurrentScene();
    if (curTarget || curPickUpDropObj || !scene->CanNextArea) {
        // An interruption forgets the place, so that the next walk asks the scene again.
        nextAreaPos = {};
        return;
    }
    // If the scene answers zero, the owner stays where it is and the next call asks once more.
    if (engine::NearlyEqual(nextAreaPos, {})) nextAreaPos = scene->GetNextAreaPos();
    if (!engine::NearlyEqual(nextAreaPos, {})) owner->DoMove(nextAreaPos);
}

void PlayerAIController::FindTarget() { TargetNearest(monsterList(), miniAttackDistance, traceDistance); }

void PlayerAIController::PickUpDrop() {
    curPickUpDropObj = nullptr;
    float best = kAnyDistance;
    for (const auto& [id, drop] : DropManager::Instance().dropObjs()) {
        if (!drop) continue;
        if (const float distance = DistanceTo(*drop); distance < best && distance <= traceDistance) {
            best = distance;
            curPickUpDropObj = drop;
        }
    }
    if (curPickUpDropObj) owner->DoMove(curPickUpDropObj->Position());
}

}  // namespace nightreap
