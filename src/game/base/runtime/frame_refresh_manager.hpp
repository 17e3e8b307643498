#pragma once

#include "engine/scene/component.hpp"
#include "game/base/runtime/sdk.hpp"

namespace QelGameBase::SDK {

/// The game's frame pump: callback lists, and routines for objects that are no components. The main object runs the
/// per-frame list; nothing runs the other two.
class FrameRefreshManager : public Singleton<FrameRefreshManager> {
public:
    void AddUpdate(const CallBack& update) { updateEvent_.Add(update); }
    void RemoveUpdate(const CallBack& update) { updateEvent_.Remove(update); }
    void AddLateUpdate(const CallBack& update) { lateUpdateEvent_.Add(update); }
    void RemoveLateUpdate(const CallBack& update) { lateUpdateEvent_.Remove(update); }
    void AddFixedUpdate(const CallBack& update) { fixedUpdateEvent_.Add(update); }
    void RemoveFixedUpdate(const CallBack& update) { fixedUpdateEvent_.Remove(update); }

    void RunUpdate() const;
    void RunLateUpdate() const;
    void RunFixedUpdate() const;
    void SetStopAllUpdate(bool stop);

    /// Both do nothing while there is no host.
    engine::RoutineId StartRoutine(Routine routine) const;
    void StopRoutine(engine::RoutineId routine) const;

    /// The host of the routines.
    Ref<engine::Component> MainMonoScript;
    bool StopUpdate = false;
    bool StopLateUpdate = false;
    bool StopFixedUpdate = false;

private:
    Event<> updateEvent_;
    Event<> lateUpdateEvent_;
    Event<> fixedUpdateEvent_;
};

/// Lets any object run a routine on the main object.
namespace ExtendRoutine {

template <class T>
engine::RoutineId StartRoutine(const T& /*example*/, Routine routine) {
    return FrameRefreshManager::Instance().StartRoutine(std::move(routine));
}

template <class T>
void StopRoutine(const T& /*example*/, engine::RoutineId routine) {
    FrameRefreshManager::Instance().StopRoutine(routine);
}

}  // namespace ExtendRoutine
}  // namespace QelGameBase::SDK
