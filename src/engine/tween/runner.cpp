/*
 * Keeps the running tweens and moves them on in the loop's Tween phase. `Start` also advances a
 * new tween by zero seconds, so without a delay its first value shows at once. Ending a tween only
 * marks it `over`; `AdvanceAll` erases it after its walk, so callbacks may start and stop tweens
 * meanwhile.
 */
#include "engine/tween/runner.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/screen_fade.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"

namespace engine::tween {
namespace {

/// Frame times do not add up exactly, and a tween should not take a frame longer for that.
constexpr float kTimeSlack = 1e-5f;

// Halfway through, `Out` has covered 0.75, `In` 0.25 and `InOut` 0.5.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Out: return t * (2 - t);
        case Ease::In: return t * t;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

Runner::Runner() {
    Loop::At(Phase::Tween).Add(this, &Runner::AdvanceAll);
    Levels::Loaded().Add(this, &Runner::ClearFade);
}

void Runner::Start(Ref<Node> node, Kind kind, const Options& options, Begin begin) {
    for (const auto& running : tweens_) {
        if (running->kind == kind && running->node == node && kind != Kind::Value) Abandon(*running);
    }
    const auto tween = std::make_shared<Tween>(Tween{node, kind, options, std::move(begin)});
    tweens_.push_back(tween);
    Advance(*tween, 0);
}

void Runner::Stop(const Node& node) {
    for (const auto& tween : tweens_) {
        if (tween->node == &node) Abandon(*tween);
    }
}

bool Runner::IsTweening(const Node& node) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) { return !tween->over && tween->node == &node; });
}

void Runner::Abandon(Tween& tween) {
    // Progress 1 puts a shaken node back in its place, where stopping alone would leave it
    // displaced. Without `apply` the delay never ended and there is nothing to undo.
    if (!tween.over && tween.kind == Kind::Shake && tween.apply) tween.apply(1);
    tween.over = true;
}

void Runner::Advance(Tween& tween, float seconds) {
    const Options& options = tween.options;
    tween.elapsed += seconds;
    const float running = tween.elapsed - options.delay;
    if (running < 0) return;
    if (!tween.apply) tween.apply = tween.begin();

    // A time of 0 completes at once, so the division below never sees it.
    const bool completes = running >= options.time - kTimeSlack;
    // Set before the callbacks run, so `IsTweening` no longer counts this tween when `onComplete`
    // asks.
    tween.over = completes;
    tween.apply(completes ? 1 : Eased(options.ease, running / options.time));
    if (completes) options.onComplete();
}

void Runner::AdvanceAll() {
    // Tweens that a callback starts begin to move in the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The list may grow during a callback, but the tween itself stays where its shared pointer
        // holds it.
        Tween& tween = *tweens_[i];
        if (tween.kind != Kind::Fade && (!tween.node || tween.node->IsLeaving())) tween.over = true;
        // An inactive node pauses its tweens: their elapsed time stands still.
        if (tween.over || (tween.node && !tween.node->IsActive())) continue;
        Guarded(tween.node.Get(), [&] { Advance(tween, Time::Delta()); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

// Ends a fade without calling its `onComplete`, then uncovers the screen.
void Runner::ClearFade() {
    for (const auto& tween : tweens_) {
        if (tween->kind == Kind::Fade) tween->over = true;
    }
    ScreenFade::Instance().amount = 0;
}

}  // namespace engine::tween
