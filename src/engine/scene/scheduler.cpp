/*
 * Keeps two lists, timed calls run by `RunDueCalls` and routines advanced by `ResumeRoutines`.
 * Cancelling or stopping merely marks an entry, because the request may come from a handler or
 * routine that is running at that moment; a later sweep takes it off the list. An exception from a
 * routine is logged and ends that routine.
 */
#include "engine/scene/scheduler.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"

namespace engine {

void Scheduler::Schedule(Node& node, Component* owner, float seconds, float period, MethodId method, Handler<> call) {
    const double due = Clock::Instance().Now() + seconds;
    calls_.push_back({node, owner ? owner->Identity() : ObjectId{}, method, std::move(call), due, period});
}

void Scheduler::Cancel(const Component& owner, const MethodId* method) {
    for (Call& call : calls_) {
        if (call.owner == owner.Identity() && (!method || call.method == *method)) call.handler = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, MethodId method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.owner == owner.Identity() && call.method == method && call.handler;
    });
}

void Scheduler::RunDueCalls() {
    // Cancelled calls are erased before indices are gathered, and this happens even while the
    // clock's scale is 0.
    std::erase_if(calls_, [](const Call& call) { return !call.handler; });
    const Clock& clock = Clock::Instance();
    if (clock.scale == 0) return;

    // Indices instead of references, since a handler may schedule more calls and so reallocate
    // `calls_`. Calls added meanwhile wait for the next run.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].due <= clock.gameTime + Clock::kTolerance) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
    for (const size_t index : due) {
        Call& call = calls_[index];
        // A one-time call is emptied before it runs, so it no longer counts as pending and its
        // handler can schedule it anew. The local copy stays valid if the handler cancels the
        // call.
        const Handler<> handler = call.period < 0 ? std::exchange(call.handler, nullptr) : call.handler;
        // A late repeating call does not catch up in a burst: due at 1.0 with period 0.5, at game
        // time 3.0 it is next due at 3.0, not 1.5.
        call.due = std::max(call.due + call.period, clock.gameTime);
        if (handler && !call.node->IsLeaving()) Guarded(call.node.Get(), handler);
    }
}

RoutineId Scheduler::Start(Component& host, Routine routine) {
    const RoutineId id{++lastRoutine_};
    routines_.push_back({id, host, std::move(routine)});
    // The first step runs before the id is returned, so a short routine may already be over by
    // then. List elements stay in place if this step starts further routines.
    Step(routines_.back(), true);
    return id;
}

void Scheduler::Step(Running& running, bool first) {
    // While this is set, `DropStopped` leaves the entry alone; a routine that stops itself must
    // not be freed in the middle of its step.
    running.resuming = true;
    try {
        if ((first || running.routine.IsDue()) && !running.stopped) running.routine.Resume();
    } catch (...) {
        LogCaught(&running.host->Host());
        running.stopped = true;
    }
    running.resuming = false;
    running.stopped |= running.routine.IsDone();
}

void Scheduler::Stop(RoutineId id) {
    for (Running& running : routines_) running.stopped |= running.id == id;
}

void Scheduler::StopAllOf(const Component& host) {
    for (Running& running : routines_) running.stopped |= running.host == &host;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](auto& each) { return each.id == id && !each.stopped; });
}

void Scheduler::ResumeRoutines() {
    for (Running& running : routines_) {
        if (!running.stopped && running.host && !running.host->IsLeaving()) Step(running, false);
    }
    DropStopped();
}

void Scheduler::DropOrphans() {
    for (Running& running : routines_) running.stopped |= !running.host || running.host->destroyed_;
    DropStopped();
}

void Scheduler::DropStopped() {
    // Freed only once off the list: a routine's locals may call back in here as they go.
    std::list<Running> dropped;
    for (auto next = routines_.begin(); next != routines_.end();) {
        const auto running = next++;
        if (running->stopped && !running->resuming) dropped.splice(dropped.end(), routines_, running);
    }
}

}  // namespace engine
