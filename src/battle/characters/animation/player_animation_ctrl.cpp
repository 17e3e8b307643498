/*
 * Picks the run of a player who moves while firing, and times the footsteps. The fixed step
 * measures the movement, the frame update matches it with one of four runs and passes that on as
 * "moveType", and `Attack` switches this choice on or off.
 */
#include "battle/characters/animation/player_animation_ctrl.hpp"

#include "engine/core/time.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/character/character.hpp"

namespace nightreap {
namespace {

constexpr float kRunSpeed = 6;
constexpr float kFootStepSeconds = 0.35f;

/// The values of "moveType" for running while firing.
enum WalkType { kForward = 3, kRight = 4, kBackward = 5, kLeft = 6 };

WalkAnimation RunTowards(Vec3 direction, WalkType type) {
    WalkAnimation run;
    run.velocity = direction * kRunSpeed;
    run.walkType = type;
    run.Init();
    return run;
}

}  // namespace

void PlayerAnimationCtrl::Initialize(Character& owner) {
    BaseAnimationCtrl::Initialize(owner);
    moveAnimations = {RunTowards({0, 0, 1}, kForward), RunTowards({0, 0, -1}, kBackward), RunTowards({1, 0, 0}, kRight),
                      RunTowards({-1, 0, 0}, kLeft)};
    movement_.lastPosition = tr->Position();
    shoeTr = tr->Find("foot");
}

void PlayerAnimationCtrl::OnFixedUpdate() {
    if (isMove) {
        movement_.Take(*tr);
        // Standing still makes no sound, and two footsteps are more than 0.35 seconds apart.
        if (movement_.local.speed > 0 && engine::Time::Now() - lastFootStep > kFootStepSeconds) {
            lastFootStep = engine::Time::Now();
            PlaySound(SoundType::MAN_FOOT, shoeTr);
        }
    }
    // Comes after the footsteps, which need the measured speed even when nothing is fired.
    if (!isMoveAndFire) movement_.local.speed = 0;
}

void PlayerAnimationCtrl::OnUpdate() {
    if (!isMoveAndFire || movement_.local.speed <= 0) return;
    // Moving at 6 and 46 degrees to the right, a current forward run scores 46 * 0.9 = 41.4
    // against 44 for the right one, and so stays.
    bestAnimation = movement_.Choose<WalkAnimation>(moveAnimations, bestAnimation);
    setValue(AnimationName::MOVE_TYPE, bestAnimation->walkType);
}

void PlayerAnimationCtrl::Attack(int type) {
    const bool isStandingShot = type == AnimationValue::MAIN_ATTACK && !isMove;
    // A main attack made while standing is replaced by its own animation value; other types pass
    // unchanged.
    setValue(AnimationName::ATTACK, isStandingShot ? AnimationValue::ATTACK_10 : type);
    // Both flags need the animator's move parameter as well, so a stop or a shot from standing
    // clears them.
    isMoveAndFire = isAttack = type != AnimationValue::STOP_ATTACK && getBoolValue(AnimationName::MOVE);
}

}  // namespace nightreap
