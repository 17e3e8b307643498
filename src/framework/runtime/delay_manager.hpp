#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// One-shot calls on the game clock. It is on the frame pump only while some are pending.
class DelayManager final : public Singleton<DelayManager> {
public:
    void Start(Handler<> callback, float delay) { StartReturnKey(std::move(callback), delay); }
    /// Ids start again at 1 whenever nothing is pending.
    int StartReturnKey(Handler<> callback, float delay);
    void Stop(int id);
    void StopAll();

private:
    struct DelayVo {
        int Id = 0;
        float EndTime = 0;
        Handler<> TimerEvent;
        /// Tells a delay found due from a newer one that was given its id during the pass.
        bool isDue = false;
    };

    void OnUpdate();
    bool IsDue(int id) const;
    void SetTimerStatus();

    int _index = 0;
    bool _running = false;
    OrderedMap<int, DelayVo> _dict;
    std::vector<int> _list;
};

}  // namespace Loomkit
