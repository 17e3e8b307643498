/*
 * Drives a frame through a fixed order: clock, level loading, input, fixed steps, components,
 * delayed calls and routines, then the phases up to the end of the frame. Systems join by
 * subscribing to a phase, and the clock carries time left over from fixed steps into the next
 * frame. Shutdown takes everything down in the reverse sense, nodes before single instances.
 */
#include "engine/scene/loop.hpp"

#include <atomic>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.f / 3;
constexpr int kMostStepsAFrame = 20;

// Kept out of `LoopState`, so a request needs no single instance. `Shutdown` has to clear it by
// hand for the same reason.
std::atomic<bool> quitRequested = false;

struct LoopState : Single<LoopState> {
    // Sized by the last phase, so `EndOfFrame` must stay last in the enum.
    Event<> phases[static_cast<int>(Phase::EndOfFrame) + 1];
    int targetFrameRate = 60;
    bool focused = true;
};

void Run(Phase phase) {
    for (const Handler<>& handler : Loop::At(phase).Handlers()) Guarded(nullptr, handler);
}

void RunFixedSteps(Clock& clock) {
    // Game time more than 20 steps ahead is given up, so a high time scale cannot pile up steps
    // from frame to frame.
    clock.stepTime = std::max(clock.stepTime, clock.gameTime - double{Time::kFixedStep} * kMostStepsAFrame);
    // The scale is read again for each step, because a step may set it to 0 and so stop the rest.
    while (clock.scale > 0 && clock.stepTime + Time::kFixedStep <= clock.gameTime + Clock::kTolerance) {
        clock.stepTime += Time::kFixedStep;
        clock.inStep = true;
        // First, so that a body which a start adds is swept from where it began.
        World::Instance().DrainStarts();
        Run(Phase::BeforeStep);
        World::Instance().RunStep();
        Run(Phase::Physics);
        clock.inStep = false;
    }
    Run(Phase::AfterSteps);
}

}  // namespace

Event<>& Loop::At(Phase phase) { return LoopState::Instance().phases[static_cast<int>(phase)]; }

void Loop::RunFrame(float seconds) {
    Clock& clock = Clock::Instance();
    ++clock.frame;
    clock.unscaledTime += seconds;
    // Only the delta is capped. A frame of 2 seconds adds 2 to `unscaledTime`, but a third of a
    // second times the scale to game time.
    clock.unscaledDelta = std::min(seconds, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.gameTime += clock.delta;

    World& world = World::Instance();
    Guarded(nullptr, Levels::Advance);
    Run(Phase::Input);
    RunFixedSteps(clock);
    world.RunFrame();
    Scheduler::Instance().RunDueCalls();
    Scheduler::Instance().ResumeRoutines();
    Run(Phase::Tween);
    Run(Phase::Animation);
    world.RunAfterFrame();
    world.FlushDestruction();
    Run(Phase::Layout);
    Run(Phase::Draw);
    Run(Phase::EndOfFrame);
}

void Loop::RunFor(float seconds) {
    // Rounds to whole frames: the length of 2.4 steps runs 2 frames, 2.6 steps run 3, and a
    // negative time none.
    for (long frames = std::lround(seconds / Time::kFixedStep); frames > 0; --frames) RunFrame(Time::kFixedStep);
}

int Loop::TargetFrameRate() { return LoopState::Instance().targetFrameRate; }
void Loop::SetTargetFrameRate(int framesPerSecond) { LoopState::Instance().targetFrameRate = framesPerSecond; }

void Loop::SetFocused(bool focused) {
    if (std::exchange(LoopState::Instance().focused, focused) != focused) World::Instance().TellFocus(focused);
}

void Loop::RequestQuit() { quitRequested = true; }
bool Loop::IsQuitRequested() { return quitRequested; }

void Loop::Shutdown() {
    World& world = World::Instance();
    world.TellQuit();
    // A component may make new nodes as it goes.
    while (!world.roots.empty()) world.DestroyRoots(true);
    DestroySingles();
    quitRequested = false;
}

}  // namespace engine
