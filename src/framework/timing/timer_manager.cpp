/*
 * Fires timers from one shared tick counter that a frame callback advances. Starting or stopping a
 * timer sets its mark, then `SetTimerStatus` hooks or unhooks that callback to match.
 */
#include "framework/timing/timer_manager.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {

void TimerManager::TimerVo::Run(int timerShaft) {
    // The tick is noted before the callback runs, so the entry is not written to afterwards, when
    // the callback may have removed it.
    RunTimes = timerShaft;
    TimerEvent();
}

// 0.25 seconds become 2 ticks and 0 becomes 1. The lower bound also keeps the remainder in
// `InternalAdapter` from dividing by zero.
int TimerManager::GetInterval(float seconds) { return std::max(engine::ToInt(seconds * 1000 / RunTime), 1); }

int TimerManager::Add(engine::Handler<> timerEvent, float interval, bool autoRun) {
    const int id = ++_timerCount;
    _timeDict.Add(id, {.Interval = GetInterval(interval), .TimerEvent = std::move(timerEvent)});
    if (autoRun) Start(id);
    return id;
}

void TimerManager::Start(int id) {
    TimerVo* timer = _timeDict.Find(id);
    if (!timer) return;
    timer->Running = true;
    // Counting begins anew here, so starting a timer that already runs postpones its next firing
    // by a full interval.
    timer->RunTimes = _timerShaft;
    SetTimerStatus();
}

void TimerManager::Stop(int id) {
    TimerVo* timer = _timeDict.Find(id);
    if (!timer) return;
    timer->Running = false;
    SetTimerStatus();
}

void TimerManager::ResetAndStart(int id, float interval) {
    if (TimerVo* timer = _timeDict.Find(id)) timer->Interval = GetInterval(interval);
    Start(id);
}

void TimerManager::StopAll() {
    _running = false;
    _timerShaft = 0;
    FrameRefreshManager::Instance().RemoveUpdate({this, &TimerManager::OnUpdate});
}

void TimerManager::SetTimerStatus() {
    const bool anyRuns =
        std::any_of(_timeDict.begin(), _timeDict.end(), [](auto& each) { return each.second.Running; });
    // Without this return, each further start would hook the callback again and move the start
    // time under the running timers.
    if (anyRuns == _running) return;
    if (!anyRuns) return StopAll();
    _running = true;
    // The counter is 0 whenever the ticks are halted, so tick n falls due n * 100 milliseconds
    // after this moment.
    _startTime = engine::WallClock::UnixMilliseconds();
    FrameRefreshManager::Instance().AddUpdate({this, &TimerManager::OnUpdate});
}

void TimerManager::OnUpdate() {
    // One tick a frame at most: after a stall the ticks catch up one by one.
    if (engine::WallClock::UnixMilliseconds() - _startTime < int64_t{_timerShaft + 1} * RunTime) return;
    ++_timerShaft;
    InternalAdapter();
}

void TimerManager::InternalAdapter() {
    for (const int id : _timeDict.Keys()) {
        // Each id is looked up again because an earlier callback in this pass may have removed the
        // timer.
        TimerVo* timer = _timeDict.Find(id);
        // A timer started by a callback during this pass has a difference of 0, which would count
        // as due; the last test makes it wait.
        if (!timer || !timer->Running || timer->RunTimes == _timerShaft) continue;
        // Started at tick 3 with an interval of 5, a timer fires at ticks 8 and 13.
        if ((_timerShaft - timer->RunTimes) % timer->Interval == 0) timer->Run(_timerShaft);
    }
}

}  // namespace Loomkit
