#pragma once

#include "game/base/runtime/sdk.hpp"

namespace QelGameBase::SDK {

/// One repeating timer.
struct TimerVO {
    int Id = 0;
    bool Running = false;
    /// In ticks; 0 never fires.
    int Interval = 0;
    /// The tick at which it was last started or fired.
    int RunTimes = 0;
    CallBack TimerEvent;

    void Run(int timerShaft);
    void Dispose() { TimerEvent = nullptr; }
};

/// Repeating timers on 100 ms ticks of the wall clock, which go on while the game is paused. Intervals are given in
/// seconds, and an unknown id is ignored.
class TimerManager : public Singleton<TimerManager> {
public:
    /// The length of a tick in milliseconds.
    static constexpr int RunTime = 100;

    /// Seconds as whole ticks.
    static int GetInterval(float interval);

    /// Returns the new timer's id.
    int AddTimer(CallBack timerEvent, float interval, bool autoRun);
    int Add(CallBack timerEvent, float interval, bool autoRun);
    void Start(int id);
    void Stop(int id);
    void Remove(int id);
    void ResetAndStart(int id, float interval);
    Shared<TimerVO> GetTimerVo(int id) const;

    /// These start and stop the tick clock; each timer keeps its own `Running`.
    void StartAll() { CheckStatus(); }
    void StopAll();

private:
    void CheckStatus();
    void Tick();

    std::vector<Shared<TimerVO>> timeList_;
    int timerCount_ = 0;
    int timerShaft_ = 0;
    bool running_ = false;
    int64_t startTime_ = 0;
};

}  // namespace QelGameBase::SDK
