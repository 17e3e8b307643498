/*
 * Runs nested routines as one chain. The outermost promise holds the current wait and the
 * innermost paused coroutine, so a single check and a single resume serve any depth.
 */
#include "engine/scene/routine.hpp"

#include "engine/core/clock.hpp"

namespace engine {

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait = Frame();
    wait.condition_ = std::move(condition);
    return wait;
}

void Routine::promise_type::Pause(Wait next, std::coroutine_handle<> at) {
    const Clock& clock = Clock::Instance();
    wait = std::move(next);
    innermost = at;
    pausedFrame = clock.frame;
    pausedAt = wait.kind_ == Wait::Kind::RealTime ? clock.unscaledTime : clock.Now();
}

Routine::Handle Routine::await_suspend(Handle caller) {
    // Hands the root down before the awaited routine starts, so its waits are recorded there too.
    handle_.promise().root = caller.promise().root;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool Routine::IsDue() const {
    const promise_type& promise = handle_.promise();
    const Clock& clock = Clock::Instance();
    // Even a wait of 0 seconds lasts until another frame.
    if (promise.pausedFrame == clock.frame) return false;

    const Wait& wait = promise.wait;
    if (wait.kind_ == Wait::Kind::Frame) return !wait.condition_ || wait.condition_();
    const double now = wait.kind_ == Wait::Kind::RealTime ? clock.unscaledTime : clock.gameTime;
    return now + Clock::kTolerance >= promise.pausedAt + wait.seconds_;
}

void Routine::Resume() {
    // Empty until the first wait, so the first call starts the routine itself.
    const std::coroutine_handle<> innermost = handle_.promise().innermost;
    (innermost ? innermost : handle_).resume();
    if (handle_.done()) await_resume();
}

}  // namespace engine
