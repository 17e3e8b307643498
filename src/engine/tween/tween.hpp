#pragma once

#include <vector>

#include "engine/core/handler.hpp"
#include "engine/scene/node.hpp"

/// Tweens for anything in the scene, on game time; the widget kit has its own. A tween reads its starting value when
/// its delay is over, waits while its node is inactive and ends with it. A new move (of any of these kinds), scale or
/// fade replaces the running one, which does not complete.
///
///     tween::MoveTo(door, place, {.time = 0.2f, .delay = 0.3f, .ease = tween::Ease::Linear});
namespace engine::tween {

enum class Ease { Out, Linear, In, InOut };
enum class Axis { X, Y, Z };
enum class Space { World, Local };

struct Options {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::Out;
    /// For moves.
    Space space = Space::World;
    Handler<> onComplete;
};

void MoveTo(Node& node, Vec3 position, const Options& options);
/// Jumps to that place at once and returns to where it was.
void MoveFrom(Node& node, Vec3 position, const Options& options);
void MoveAxisTo(Node& node, Axis axis, float value, const Options& options);
/// Follows a smooth curve from where it is through the points, at an even pace before easing.
void MoveAlong(Node& node, std::vector<Vec3> points, const Options& options, bool faceForward = false);
void ScaleTo(Node& node, Vec3 scale, const Options& options);
/// Jitters by up to `amount` world units, less and less, and leaves the node where it would have been.
void Shake(Node& node, Vec3 amount, const Options& options);
/// Hands a value on its way to `onUpdate` in every frame, until the end or until the owner goes.
void Value(Node& owner, float from, float to, Handler<float> onUpdate, const Options& options);

/// Darkens the screen under the HUD: 0 is clear, 1 black. A level load clears it.
void FadeScreenTo(float amount, const Options& options);
/// Jumps to that darkness at once and clears from there.
void FadeScreenFrom(float amount, const Options& options);

/// Ends the node's tweens where they are, without completing them.
void Stop(Node& node);
bool IsTweening(const Node& node);

}  // namespace engine::tween
