/*
 * Runs a monster that stays on one spot and aims with its head alone. RotateTo only stores the
 * wanted heading in lookAtTarget, EachFrame turns the head toward it little by little, and
 * IsAiming measures the head as it stands now. OnCreated must come first, because it finds the
 * head and records the position that EachFrame restores.
 */
#include "battle/characters/stutterer_td.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

constexpr const char* kHead = "100801000001_a_skin";
constexpr float kRadius = 0.5f;
constexpr float kTurnRate = 5;
constexpr float kAimDegrees = 5;
constexpr float kWreckSeconds = 1;

}  // namespace

void StuttererTD::OnCreated() {
    auto& sphere = GetOrAdd<engine::SphereCollider>();
    sphere.radius = kRadius;
    sphere.center = {0, kRadius, 0};
    updateGO = Host().At(kHead);
    lookAtTarget = updateGO->Rotation();
    MonsterCharacter::OnCreated();
    Host().SetLayer(engine::LayerNamed(Layers::ROBOT));
    pos = Host().Position();
    BaseAIController::playerList().emplace_back(this);
}

void StuttererTD::OnStarted() {
    BaseAIController& ai = *mEnemyMovementAI;
    ai.canMove = false;
    MonsterCharacter::OnStarted();
    // Set after the base's start, so that these values stand over any it gives.
    ai.moveSpeed = 8;
    ai.attackDistance = 10;
    ai.attackSpeed = 0.5f;
}

void StuttererTD::EachFrame() {
    // Turns by a share of the angle that is left: a frame of 0.02 seconds gives 0.02 * 5 = 0.1, so
    // the head slows down as it nears the heading.
    updateGO->SetRotation(engine::Slerp(updateGO->Rotation(), lookAtTarget, engine::Time::Delta() * kTurnRate));
    Host().SetPosition(pos);
}

Vec3 StuttererTD::HeadDirectionFor(Vec3 targetPosition) const {
    return engine::Normalized((updateGO->Position() - targetPosition) * Vec3(1, 0, 1));
}

void StuttererTD::RotateTo(Vec3 targetPosition, Vec3 /*pos*/, float /*speed*/) {
    const Vec3 direction = HeadDirectionFor(targetPosition);
    // A target straight above or below the head leaves no direction once y is dropped, so the last
    // heading is kept.
    if (direction != Vec3()) lookAtTarget = engine::LookRotation(direction);
}

bool StuttererTD::IsAiming(Vec3 targetPosition) const {
    return engine::Angle(HeadDirectionFor(targetPosition), updateGO->Forward()) < kAimDegrees;
}

void StuttererTD::OnDie() {
    PlayDeath(most->DieHitId);
    std::erase(BaseAIController::playerList(), this);
    SceneManager::Instance().RemoveMonster(Id);
    After(kWreckSeconds, &StuttererTD::dispose);
}

}  // namespace nightreap
