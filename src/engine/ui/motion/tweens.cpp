/*
 * Runs linear changes of position, scale, rotation, alpha and colour. The helpers at the end fill
 * in a node's tween through Start, which restarts it; from then on each frame adds unscaled time,
 * turns it into a progress from 0 to 1 and hands that to Apply, which sets the value. A node has
 * one tween of a kind for these helpers, so a new call takes over the running one.
 */
#include "engine/ui/motion/tweens.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/tree.hpp"

namespace engine::ui {
namespace {

template <class Kind, class Value>
Kind& Start(Node& node, Value from, Value to, float seconds) {
    Kind& tween = node.GetOrAdd<Kind>();
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    // A reused tween may still carry a delay and a playback from its last run. Both must be reset
    // before Restart, which with 0 seconds applies the end value there and then.
    tween.delay = 0;
    tween.playback = Playback::Once;
    tween.Restart();
    return tween;
}

}  // namespace

REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(ColorTween);

void Tween::Restart() {
    elapsed_ = 0;
    SetEnabled(true);
    // Without a duration there is no need to wait for a frame, unless a delay is still to pass.
    if (!(duration > 0)) Advance(0);
}

void Tween::Describe(Fields& field) {
    field("duration", duration);
    field("delay", delay);
    field("playback", playback);
}

void Tween::EachFrame() { Advance(Time::UnscaledDelta()); }

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    // The start value is held during the delay.
    if (elapsed_ < delay) return Apply(0);

    const float runs = duration > 0 ? (elapsed_ - delay) / duration : 1;
    // Without a duration even a looping tween ends here, as it has no length to repeat.
    if (playback == Playback::Once || !(duration > 0)) {
        // Frames that add up to the duration must reach the end in spite of rounding.
        constexpr float kNearlyAll = 0.9999f;
        Apply(runs < kNearlyAll ? runs : 1);
        if (runs >= kNearlyAll) SetEnabled(false);
    } else {
        // Loop jumps back to 0 after each run. PingPong folds every second run back: 1.75 runs
        // give 1 - |1.75 - 1| = 0.25, on the way down.
        Apply(playback == Playback::Loop ? std::fmod(runs, 1.f) : 1 - std::abs(std::fmod(runs, 2.f) - 1));
    }
}

template <class Value>
void TweenOf<Value>::Describe(Fields& field) {
    Tween::Describe(field);
    field("from", from);
    field("to", to);
}

// Describe is defined in this file, so each value type that a tween uses must be instantiated
// here; a new one needs its own line.
template class TweenOf<float>;
template class TweenOf<Vec3>;
template class TweenOf<Color>;

void AlphaTween::Set(float alpha) { SetAlpha(Host(), alpha); }

void ColorTween::Set(Color color) { SetColor(Host(), color); }

PositionTween& MoveTo(AnyNode node, Vec3 position, float seconds) {
    return Start<PositionTween>(*node, node->LocalPosition(), position, seconds);
}

ScaleTween& ScaleTo(AnyNode node, Vec3 scale, float seconds) {
    return Start<ScaleTween>(*node, node->LocalScale(), scale, seconds);
}

ScaleTween& ScaleTo(AnyNode node, float scale, float seconds) { return ScaleTo(node, Vec3(scale), seconds); }

AlphaTween& FadeTo(AnyNode node, float alpha, float seconds) {
    return Start<AlphaTween>(*node, AlphaOf(node), alpha, seconds);
}

ColorTween& TintTo(AnyNode node, Color color, float seconds) {
    return Start<ColorTween>(*node, ColorOf(node), color, seconds);
}

void StopTweens(AnyNode node) {
    for (int i = 0; i < node->ComponentCount(); ++i) {
        // The elapsed time stays as well, so enabling the tween again goes on from there, while
        // Restart begins anew.
        if (auto* tween = dynamic_cast<Tween*>(&node->ComponentAt(i))) tween->SetEnabled(false);
    }
}

}  // namespace engine::ui
