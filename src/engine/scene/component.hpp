#pragma once

#include "engine/core/handler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Collider;
class Fields;

/// A behaviour or a piece of data on a node. An exception from any callback is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Not yet there in the constructor: set up in `WhenCreated`.
    Node& Host() const { return *host_; }

    template <class T>
    Ref<T> Get() const {
        return host_->Get<T>();
    }

    template <class T>
    T& GetOrAdd() const {
        return host_->GetOrAdd<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active node.
    bool IsRunning() const { return running_; }

    /// Takes this component off its node at the end of the frame.
    void Remove();
    /// Whether it or its node has been told to go.
    bool IsLeaving() const { return leaving_ || host_->IsLeaving(); }

    /// Calls a member function after that much game time, even while disabled or inactive. Several may be pending.
    template <class T, class Result>
    void After(float seconds, Result (T::*method)()) {
        Schedule(seconds, -1, IdOfMethod(method), {static_cast<T*>(this), method});
    }

    /// The same, and again every `period` seconds (at most once a frame) until cancelled.
    template <class T, class Result>
    void Repeat(float first, float period, Result (T::*method)()) {
        Schedule(first, period, IdOfMethod(method), {static_cast<T*>(this), method});
    }

    /// Cancels all pending calls of that function.
    template <class T, class Result>
    void Cancel(Result (T::*method)()) {
        Cancel(IdOfMethod(method));
    }

    template <class T, class Result>
    bool IsPending(Result (T::*method)()) const {
        return IsPending(IdOfMethod(method));
    }

    void CancelAllCalls();

    /// Runs the routine up to its first wait. It goes on, even while disabled or inactive, until it ends, is stopped
    /// or this component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    /// Lists the fields that templates set and clones copy (fields.hpp). Call the base's first.
    virtual void Describe(Fields&) {}
    /// Copies run-time state that `Describe` does not list into a clone, before its `WhenCreated`.
    virtual void CopyStateFrom(const Component&) {}

    /// Told by physics and input to every component of the node.
    virtual void WhenEntered(Collider&) {}
    virtual void WhenExited(Collider&) {}
    virtual void WhenUnseen() {}
    virtual void WhenPressed(bool /*down*/) {}
    virtual void WhenDragged(Vec2 /*delta*/) {}
    virtual void WhenClicked() {}

protected:
    /// Once, when the node is first active: after the template's nodes and fields exist, before the caller goes on.
    virtual void WhenCreated() {}
    /// Once, before the first fixed step or frame in which it is running.
    virtual void WhenStarted() {}
    virtual void WhenEnabled() {}
    virtual void WhenDisabled() {}
    /// Only after `WhenCreated`, and after `WhenDisabled`. The whole dying tree is still there.
    virtual void WhenDestroyed() {}
    /// The node or a parent got another parent or sibling index, or the node another layer.
    virtual void WhenMovedInTree() {}
    virtual void WhenFocusChanged(bool /*focused*/) {}
    /// Before anything is torn down.
    virtual void WhenQuitting() {}

private:
    friend class Node;
    friend class Scheduler;
    friend class World;
    friend class TemplateBuilder;

    enum Pass : uint8_t { kStep, kFrame, kAfterFrame, kPassCount };

    // Override these, never call them: reaching the ones below takes the component off that pass for good.
    virtual void EachStep() { idle_[kStep] = true; }
    virtual void EachFrame() { idle_[kFrame] = true; }
    virtual void AfterFrame() { idle_[kAfterFrame] = true; }

    void Schedule(float seconds, float period, MethodId method, Handler<> call);
    void Cancel(MethodId method);
    bool IsPending(MethodId method) const;
    void RefreshState();

    Node* host_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool creating_ = false;
    bool started_ = false;
    bool leaving_ = false;
    bool destroyed_ = false;
    bool idle_[kPassCount] = {};
};

/// Logs the exception being handled, with the place it came from. Call it inside a `catch (...)`.
void LogCaught(const Node* where);

/// Runs a callback; what it throws is logged and goes no further.
template <class Function>
void Guarded(const Node* where, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCaught(where);
    }
}

/// Calls one of the public callbacks on every component of the node, each call guarded:
/// `Tell(node, [&](Component& each) { each.WhenEntered(other); })`.
template <class Function>
void Tell(Node& node, Function&& function) {
    for (int i = 0, count = node.ComponentCount(); i < count; ++i) {
        Guarded(&node, [&] { function(node.ComponentAt(i)); });
    }
}

}  // namespace engine
