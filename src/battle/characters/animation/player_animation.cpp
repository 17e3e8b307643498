/*
 * Blends a figure's clips by its measured movement, and turns its legs separately from its chest.
 * The fixed step samples the movement, the frame sets the idle weight and fades to the best run,
 * and the pass after the frame twists the bones. While it moves, the legs turn towards the
 * movement; while it stands, they stay behind until the body has turned too far.
 */
#include "battle/characters/animation/player_animation.hpp"

#include "engine/animation/clip_player.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

enum Layer { kMoveLayer = 1, kIdleLayer, kTurnLayer, kShootLayer };

constexpr float kShootSpeed = 0.6f;
constexpr float kBlendRate = 10;
constexpr float kMostlyIdle = 0.9f;
constexpr float kTurnFadeSeconds = 0.05f;
constexpr float kLegDegreesPerSecond = 520;
constexpr float kWidestTwist = 80;

float YawBetween(Vec3 from, Vec3 to) { return engine::DeltaAngle(HorizontalAngle(from), HorizontalAngle(to)); }

Quat Yaw(float degrees) { return engine::AngleAxis(degrees, engine::kUp); }

}  // namespace

REGISTER_COMPONENT(PlayerAnimation);

void PlayerAnimation::WhenCreated() {
    movement_.lastPosition = Host().Position();
    engine::ClipPlayer& clips = *animationComponent;
    for (MoveAnimation& run : moveAnimations) {
        // Has to come before the first choice, which compares the speed and angle worked out here.
        run.Init();
        clips.StateOf(run.clip) = {.layer = kMoveLayer, .enabled = true};
    }
    clips.SyncLayer(kMoveLayer);
    clips.StateOf(idle) = {.layer = kIdleLayer, .enabled = true};
    clips.StateOf(turn) = {.layer = kTurnLayer};
    clips.StateOf(shootAdditive) = {.layer = kShootLayer, .additive = true, .weight = 1, .speed = kShootSpeed};
    OnStartFire();
}

void PlayerAnimation::OnStartFire() {
    if (engine::Time::Scale() != 0) animationComponent->StateOf(shootAdditive).enabled = true;
}

void PlayerAnimation::OnStopFire() { animationComponent->StateOf(shootAdditive).enabled = false; }

float PlayerAnimation::Idleness() const {
    // Equal limits would divide by zero, and count as walking instead. With 0.5 and 2, a speed of
    // 1.25 gives -0.75 / -1.5 = 0.5.
    if (minWalkSpeed == maxIdleSpeed) return 0;
    return engine::Clamp01((movement_.local.speed - minWalkSpeed) / (maxIdleSpeed - minWalkSpeed));
}

void PlayerAnimation::EachFrame() {
    // Closes a share of the gap in each frame: a fifth of it in a frame of 0.02 seconds.
    idleWeight = engine::Lerp(idleWeight, Idleness(), engine::Time::Delta() * kBlendRate);
    animationComponent->StateOf(idle).weight = idleWeight;

    const bool isMoving = movement_.local.speed > 0;
    // The choice points into `moveAnimations`, so that list must not be resized while it is held.
    // Standing still clears it, and the next start favours no run.
    bestAnimation = isMoving ? movement_.Choose<MoveAnimation>(moveAnimations, bestAnimation) : nullptr;
    if (bestAnimation) animationComponent->CrossFade(bestAnimation->clip);
    // The turning clip plays only while the legs still have some way to go and the idle pose
    // outweighs the runs.
    if (!engine::NearlyEqual(lowerBodyForward, lowerBodyForwardTarget) && idleWeight >= kMostlyIdle) {
        animationComponent->CrossFade(turn, kTurnFadeSeconds);
    }
}

void PlayerAnimation::AfterFrame() {
    // Takes the idleness as measured, not the smoothed weight, so the legs change their behaviour
    // as soon as the speed crosses `maxIdleSpeed`.
    Idleness() < 1 ? TwistTowardsMovement() : LetLegsCatchUp();
    // The twist is added to the rotation that the bone has now, so the clips have to pose it anew
    // each frame or the angle would build up. The upper body gets the opposite angle to keep the
    // chest steady.
    rootBone->SetRotation(Yaw(lowerBodyDeltaAngle) * rootBone->Rotation());
    upperBodyBone->SetRotation(Yaw(-lowerBodyDeltaAngle) * upperBodyBone->Rotation());
}

// Adds up the runs by their clip weights to find where the legs seem to go, leaving out those that
// do not point along the movement. If a forward run shows while the body moves 45 degrees to the
// right, the twist heads for 45, and a frame of 0.02 seconds takes it from 0 to 9.
void PlayerAnimation::TwistTowardsMovement() {
    Vec3 shown;
    for (const MoveAnimation& run : moveAnimations) {
        if (glm::dot(run.velocity, movement_.local.velocity) <= 0) continue;
        shown += run.velocity * animationComponent->StateOf(run.clip).weight;
    }
    const float twist = YawBetween(Host().Rotation() * shown, movement_.velocity);
    lowerBodyDeltaAngle = engine::LerpAngle(lowerBodyDeltaAngle, twist, engine::Time::Delta() * kBlendRate);
    // Both headings are kept up to date here, so that after a stop the legs start from where they
    // are.
    lowerBodyForwardTarget = Host().Forward();
    lowerBodyForward = Yaw(lowerBodyDeltaAngle) * lowerBodyForwardTarget;
}

// At 520 degrees a second, a frame of 0.02 seconds turns the legs by up to 10.4 degrees. A gap of
// 30 shrinks to 19.6 and 9.2, and the third frame closes it exactly.
void PlayerAnimation::LetLegsCatchUp() {
    const float most = kLegDegreesPerSecond * engine::Time::Delta();
    const float left = YawBetween(lowerBodyForward, lowerBodyForwardTarget);
    lowerBodyForward =
        std::abs(left) <= most ? lowerBodyForwardTarget : Yaw(std::copysign(most, left)) * lowerBodyForward;
    lowerBodyDeltaAngle = YawBetween(Host().Forward(), lowerBodyForward);
    // Until the twist passes 80 degrees the legs keep their old goal, so small turns of the body
    // leave them in place.
    if (std::abs(lowerBodyDeltaAngle) > kWidestTwist) lowerBodyForwardTarget = Host().Forward();
}

void PlayerAnimation::Describe(engine::Fields& field) {
    field("rootBone", rootBone);
    field("upperBodyBone", upperBodyBone);
    field("maxIdleSpeed", maxIdleSpeed);
    field("minWalkSpeed", minWalkSpeed);
    field("idle", idle);
    field("turn", turn);
    field("shootAdditive", shootAdditive);
    field("moveAnimations", moveAnimations);
    field("animationComponent", animationComponent);
}

}  // namespace nightreap
