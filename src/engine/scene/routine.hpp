#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for: `co_await Wait::Seconds(2)`.
class Wait {
public:
    static Wait Frame() { return Wait(Kind::Frame, 0); }
    /// Game time, which stands still at time scale 0.
    static Wait Seconds(float seconds) { return Wait(Kind::GameTime, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealTime, seconds); }
    /// Asks once a frame, from the next frame on.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().root->Pause(std::move(*this), routine);
    }
    void await_resume() const {}

private:
    friend class Routine;

    enum class Kind { Frame, GameTime, RealTime };

    Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

    Kind kind_;
    float seconds_;
    std::function<bool()> condition_;
};

/// A function that runs over several frames on a host component (`StartRoutine`). One routine may await another.
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct BackToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        BackToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        void Pause(Wait next, std::coroutine_handle<> at);

        promise_type* root = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
        // Kept by the outermost routine only.
        std::coroutine_handle<> innermost;
        Wait wait = Wait::Frame();
        int pausedFrame = -1;
        double pausedAt = 0;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    bool IsDue() const;
    bool IsDone() const { return handle_.done(); }
    /// Runs to the next wait, and throws what the routine threw.
    void Resume();

    Handle handle_;
};

/// Names a started routine; `RoutineId{}` names none.
enum class RoutineId : uint64_t {};

}  // namespace engine
