#pragma once

#include "engine/core/handler.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/single.hpp"

namespace Loomkit {

/// Repeating callbacks on ticks of the wall clock. It is on the framework's pump only while a timer runs.
class TimerManager final : public engine::Object, public engine::Single<TimerManager> {
public:
    /// Milliseconds a tick.
    static constexpr int RunTime = 100;

    /// Intervals are seconds, cut to whole ticks and at least one. Answers with the timer's id.
    int Add(engine::Handler<> timerEvent, float interval, bool autoRun);
    void Start(int id);
    void Stop(int id);
    void ResetAndStart(int id, float interval);
    void Remove(int id) { _timeDict.Remove(id); }

    /// Halts the ticks; each timer keeps its own running mark for `StartAll`.
    void StopAll();
    void StartAll() { SetTimerStatus(); }

private:
    struct TimerVo {
        bool Running = false;
        int Interval = 1;
        /// The tick at which it last fired or was started.
        int RunTimes = 0;
        engine::Handler<> TimerEvent;

        void Run(int timerShaft);
    };

    static int GetInterval(float seconds);

    void SetTimerStatus();
    void OnUpdate();
    void InternalAdapter();

    int _timerCount = 0;
    int _timerShaft = 0;
    engine::OrderedMap<int, TimerVo> _timeDict;
    bool _running = false;
    int64_t _startTime = 0;
};

}  // namespace Loomkit
