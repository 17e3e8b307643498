#pragma once

#include "engine/core/event.hpp"

namespace engine {

/// The places in a frame where the engine's systems run, in order.
enum class Phase {
    /// Window events, touches and finished requests.
    Input,
    /// In each fixed step, before and after every `EachStep`.
    BeforeStep,
    Physics,
    /// Once a frame, when its fixed steps are over.
    AfterSteps,
    /// After `EachFrame`, delayed calls and routines.
    Tween,
    Animation,
    /// After `AfterFrame` and destruction: layout and whatever else must be settled before drawing.
    Layout,
    Draw,
    EndOfFrame,
};

/// Runs frames. It has no clock of its own: the game's main passes real time, tests and the driver simulated time.
class Loop {
public:
    /// Systems subscribe when they are first made. Each handler is guarded by itself.
    static Event<>& At(Phase phase);

    /// One frame that took that long; a stall counts as a third of a second.
    static void RunFrame(float seconds);
    /// Frames of one fixed step each, for that long.
    static void RunFor(float seconds);

    /// What the game's main paces frames to.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void SetFocused(bool focused);
    /// Asks the driver of the loop to stop. Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Tells every component that the game quits, destroys all nodes and then all single instances. The engine can
    /// be used afresh afterwards.
    static void Shutdown();
};

}  // namespace engine
