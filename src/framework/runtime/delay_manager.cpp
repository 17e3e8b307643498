#include "framework/runtime/delay_manager.hpp"

#include "engine/core/time.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {

int DelayManager::StartReturnKey(Handler<> callback, float delay) {
    const int id = ++_index;
    _dict.Add(id, {id, engine::Time::Now() + delay, std::move(callback)});
    SetTimerStatus();
    return id;
}

void DelayManager::Stop(int id) {
    _dict.Remove(id);
    SetTimerStatus();
}

void DelayManager::StopAll() {
    _dict.Clear();
    SetTimerStatus();
}

void DelayManager::OnUpdate() {
    const float now = engine::Time::Now();
    _list.clear();
    for (auto& [id, delay] : _dict) {
        delay.isDue = now >= delay.EndTime;
        if (delay.isDue) _list.push_back(id);
    }
    for (const int id : _list) {
        if (IsDue(id)) _dict.Get(id).TimerEvent();
        if (IsDue(id)) _dict.Remove(id);
    }
    SetTimerStatus();
}

bool DelayManager::IsDue(int id) const {
    const DelayVo* delay = _dict.Find(id);
    return delay && delay->isDue;
}

void DelayManager::SetTimerStatus() {
    if (_running == !_dict.empty()) return;
    _running = !_running;
    if (_running) {
        FrameRefreshManager::Instance().AddUpdate({this, &DelayManager::OnUpdate});
    } else {
        _index = 0;
        FrameRefreshManager::Instance().RemoveUpdate({this, &DelayManager::OnUpdate});
    }
}

}  // namespace Loomkit
