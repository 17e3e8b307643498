#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// The framework's frame pump: gives code that owns no node a call in every frame, and a host for its routines.
class FrameRefreshManager final : public Singleton<FrameRefreshManager> {
public:
    void AddUpdate(const Handler<>& callback) { _updateEvent.Add(callback); }
    void RemoveUpdate(const Handler<>& callback) { _updateEvent.Remove(callback); }
    void AddLateUpdate(const Handler<>& callback) { _lateUpdateEvent.Add(callback); }
    void RemoveLateUpdate(const Handler<>& callback) { _lateUpdateEvent.Remove(callback); }

    /// Called by the host. A callback that throws ends that run of its list.
    void RunUpdate() const;
    void RunLateUpdate() const;

    void SetMainScript(Ref<engine::Component> host) { _mainScript = host; }
    /// Without a live host the routine never runs.
    engine::RoutineId StartRoutine(Routine routine) const;
    void StopRoutine(engine::RoutineId routine) const;

    void SetStopUpdate(bool stop) { _stopUpdate = stop; }
    void SetStopLateUpdate(bool stop) { _stopLateUpdate = stop; }
    void SetStopAllUpdate(bool stop) { _stopUpdate = _stopLateUpdate = stop; }

private:
    Event<> _updateEvent;
    Event<> _lateUpdateEvent;
    Ref<engine::Component> _mainScript;
    bool _stopUpdate = false;
    bool _stopLateUpdate = false;
};

}  // namespace Loomkit
