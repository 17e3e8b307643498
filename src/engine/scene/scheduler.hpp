#pragma once

#include <list>
#include <vector>

#include "engine/core/single.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Holds the delayed calls, timed destructions and routines of all components. Only the engine's scene code uses it.
class Scheduler : public Single<Scheduler> {
public:
    /// A negative period calls once.
    void Schedule(Node& node, Component* owner, float seconds, float period, MethodId method, Handler<> call);
    /// With no method, all of the owner's calls.
    void Cancel(const Component& owner, const MethodId* method);
    bool IsPending(const Component& owner, MethodId method) const;
    void RunDueCalls();

    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& host);
    bool IsRunning(RoutineId id) const;
    void ResumeRoutines();

    /// Ends the routines of destroyed components while those are still in memory.
    void DropOrphans();

private:
    struct Call {
        Ref<Node> node;
        ObjectId owner;
        MethodId method;
        Handler<> handler;
        double due;
        float period;
    };

    struct Running {
        RoutineId id;
        Ref<Component> host;
        Routine routine;
        bool stopped = false;
        bool resuming = false;
    };

    void Step(Running& running, bool first);
    void DropStopped();

    std::vector<Call> calls_;
    std::list<Running> routines_;
    uint64_t lastRoutine_ = 0;
};

}  // namespace engine
