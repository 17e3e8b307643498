/*
 * Counts ticks of the wall clock and fires the timers whose interval has passed. Adding, starting
 * or stopping a timer goes through `CheckStatus`, which hooks `Tick` into the frame pump when the
 * first timer runs and unhooks it when none does. Each timer measures from its own `RunTimes`
 * against the shared count `timerShaft_`.
 */
#include "game/base/runtime/timer_manager.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/runtime/frame_refresh_manager.hpp"

namespace QelGameBase::SDK {

void TimerVO::Run(int timerShaft) {
    // The tick is noted before the callback, so a callback that restarts its timer has the last
    // word.
    RunTimes = timerShaft;
    TimerEvent();
}

// 0.5 seconds become 500 / 100 = 5 ticks.
int TimerManager::GetInterval(float interval) { return engine::ToInt(interval * 1000 / RunTime); }

int TimerManager::AddTimer(CallBack timerEvent, float interval, bool autoRun) {
    const int id = ++timerCount_;
    timeList_.push_back(Make<TimerVO>(TimerVO{.Id = id,
                                              .Running = autoRun,
                                              .Interval = GetInterval(interval),
                                              .RunTimes = timerShaft_,
                                              .TimerEvent = std::move(timerEvent)}));
    CheckStatus();
    return id;
}

int TimerManager::Add(CallBack timerEvent, float interval, bool autoRun) {
    return AddTimer(std::move(timerEvent), interval, autoRun);
}

void TimerManager::Start(int id) {
    if (const auto timer = GetTimerVo(id)) {
        timer->Running = true;
        // Counting begins afresh, so a restarted timer waits a full interval whatever had passed
        // before it was stopped.
        timer->RunTimes = timerShaft_;
    }
    CheckStatus();
}

void TimerManager::Stop(int id) {
    if (const auto timer = GetTimerVo(id)) timer->Running = false;
    CheckStatus();
}

void TimerManager::Remove(int id) {
    if (const auto timer = GetTimerVo(id)) {
        // `Tick` may still hold this timer in its copy of the list, so the callback has to go as
        // well as the entry.
        timer->Dispose();
        std::erase(timeList_, timer);
    }
}

void TimerManager::ResetAndStart(int id, float interval) {
    if (const auto timer = GetTimerVo(id)) timer->Interval = GetInterval(interval);
    Start(id);
}

Shared<TimerVO> TimerManager::GetTimerVo(int id) const {
    const auto found = std::ranges::find(timeList_, id, &TimerVO::Id);
    return found == timeList_.end() ? nullptr : *found;
}

void TimerManager::StopAll() {
    running_ = false;
    // The count has to return to 0 because `CheckStatus` takes a new start time when the clock
    // runs again.
    timerShaft_ = 0;
    FrameRefreshManager::Instance().RemoveUpdate({this, &TimerManager::Tick});
}

void TimerManager::CheckStatus() {
    const bool anyRuns = std::ranges::any_of(timeList_, &TimerVO::Running);
    // Acts only on a change, so `Tick` is subscribed once however many timers run.
    if (anyRuns == running_) return;
    if (!anyRuns) return StopAll();

    running_ = true;
    startTime_ = engine::WallClock::UnixMilliseconds();
    FrameRefreshManager::Instance().AddUpdate({this, &TimerManager::Tick});
}

void TimerManager::Tick() {
    // One tick a frame at most: after a stall the count catches up over the following frames.
    if (engine::WallClock::UnixMilliseconds() - startTime_ < (timerShaft_ + int64_t{1}) * RunTime) return;
    ++timerShaft_;

    // Callbacks may add and remove timers. A removed one has lost its callback, and an added one is not due yet.
    const auto timers = timeList_;
    for (const auto& timer : timers) {
        // A timer of 5 ticks started at tick 12 fires at 17, which becomes its new base, and then
        // at 22. The test for an interval of 0 must come before the remainder, which would divide
        // by it.
        const int elapsed = timerShaft_ - timer->RunTimes;
        const bool due = elapsed != 0 && timer->Interval != 0 && elapsed % timer->Interval == 0;
        if (timer->Running && due) timer->Run(timerShaft_);
    }
}

}  // namespace QelGameBase::SDK
