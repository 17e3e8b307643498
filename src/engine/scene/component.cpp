/*
 * Moves a component through its life and passes its timed calls and routines to the `Scheduler`.
 * `RefreshState` compares what should be running with what is, and calls the callbacks for the
 * difference.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is kept; `RefreshState` reads it later.
    if (std::exchange(enabled_, enabled) != enabled && created_) RefreshState();
}

void Component::RefreshState() {
    // `WhenCreated` may itself change the enabled state. The outer call works out `running`
    // afterwards, so nothing is lost.
    if (creating_) return;
    if (!created_) {
        if (destroyed_ || !host_->IsActive()) return;
        // Set before the callback, so that one that throws is not run again.
        created_ = creating_ = true;
        Guarded(host_, [&] { WhenCreated(); });
        creating_ = false;
    }

    const bool running = enabled_ && !destroyed_ && host_->IsActive();
    // Stored before the callback, so a nested call compares against the new state.
    if (std::exchange(running_, running) == running) return;
    if (running && !started_) World::Instance().QueueStart(*this);
    Guarded(host_, [&] { running ? WhenEnabled() : WhenDisabled(); });
}

void Component::Remove() {
    if (!std::exchange(leaving_, true)) World::Instance().QueueRemoval(*this);
}

void Component::Schedule(float seconds, float period, MethodId method, Handler<> call) {
    Scheduler::Instance().Schedule(*host_, this, seconds, period, method, std::move(call));
}

void Component::Cancel(MethodId method) { Scheduler::Instance().Cancel(*this, &method); }
void Component::CancelAllCalls() { Scheduler::Instance().Cancel(*this, nullptr); }
bool Component::IsPending(MethodId method) const { return Scheduler::Instance().IsPending(*this, method); }

RoutineId Component::StartRoutine(Routine routine) { return Scheduler::Instance().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId routine) { Scheduler::Instance().Stop(routine); }
void Component::StopAllRoutines() { Scheduler::Instance().StopAllOf(*this); }
bool Component::IsRoutineRunning(RoutineId routine) const { return Scheduler::Instance().IsRunning(routine); }

void LogCaught(const Node* where) {
    const std::string place = where ? " (in " + where->Path() + ")" : "";
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        LogError("{}{}", error.what(), place);
    } catch (...) {
        LogError("Unknown exception{}", place);
    }
}

}  // namespace engine
