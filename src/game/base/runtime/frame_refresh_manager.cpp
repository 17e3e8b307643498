/*
 * Fires each callback list unless its stop flag is set, and passes routines on to the host
 * component. Callbacks stay subscribed while stopped and go on once the flag is cleared.
 */
#include "game/base/runtime/frame_refresh_manager.hpp"

namespace QelGameBase::SDK {

void FrameRefreshManager::RunUpdate() const {
    if (!StopUpdate) updateEvent_();
}

void FrameRefreshManager::RunLateUpdate() const {
    if (!StopLateUpdate) lateUpdateEvent_();
}

void FrameRefreshManager::RunFixedUpdate() const {
    if (!StopFixedUpdate) fixedUpdateEvent_();
}

void FrameRefreshManager::SetStopAllUpdate(bool stop) { StopUpdate = StopLateUpdate = StopFixedUpdate = stop; }

engine::RoutineId FrameRefreshManager::StartRoutine(Routine routine) const {
    // Without a host the routine is not handed on, and the caller gets a default id.
    return MainMonoScript ? MainMonoScript->StartRoutine(std::move(routine)) : engine::RoutineId{};
}

void FrameRefreshManager::StopRoutine(engine::RoutineId routine) const {
    if (MainMonoScript) MainMonoScript->StopRoutine(routine);
}

}  // namespace QelGameBase::SDK
