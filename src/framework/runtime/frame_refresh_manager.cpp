#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {

void FrameRefreshManager::RunUpdate() const {
    if (!_stopUpdate) _updateEvent();
}

void FrameRefreshManager::RunLateUpdate() const {
    if (!_stopLateUpdate) _lateUpdateEvent();
}

engine::RoutineId FrameRefreshManager::StartRoutine(Routine routine) const {
    return _mainScript ? _mainScript->StartRoutine(std::move(routine)) : engine::RoutineId{};
}

void FrameRefreshManager::StopRoutine(engine::RoutineId routine) const {
    if (_mainScript) _mainScript->StopRoutine(routine);
}

}  // namespace Loomkit
