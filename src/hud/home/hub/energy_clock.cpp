#include "hud/home/hub/energy_clock.hpp"

#include "game/base/runtime/timer_manager.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int kSecondsAMinute = 60;
/// Often enough that the bar turns to the server's next second within a tenth of one.
constexpr float kTickSeconds = 0.1f;

/// In Unix milliseconds, on the server's whole second, which its countdown and its points go by.
int64_t Now() { return TimerUtils::ServerSecond() * kSecond; }

PlayerBaseVo& EnergyOwner() { return *RoleManager::Instance().roleBaseInfo(); }

bool IsFull() { return EnergyOwner().energy >= EnergyOwner().max_energy; }

/// The seconds in which a point comes back.
int Period() { return MapManager::Instance().EnergyTime() * kSecondsAMinute; }

}  // namespace

EnergyClock::~EnergyClock() {
    TimerManager* timers = TimerManager::Existing();
    if (!timers) return;
    timers->Stop(tiredTimeId);
    timers->Remove(tiredTimeId);
}

void EnergyClock::Start() {
    if (IsFull() || Period() <= 0) return Stop();
    PlayerBaseVo& player = EnergyOwner();
    if (player.energyTimeBegin <= 0) player.energyTimeBegin = Now();
    // A server that names no wait: a point at once would be one that the player does not have.
    if (player.energy_time <= 0) player.energy_time = Period();
    TimerManager& timers = TimerManager::Instance();
    if (tiredTimeId == 0) tiredTimeId = timers.Add({this, &EnergyClock::EnergyRestoreTime}, kTickSeconds, false);
    running_ = true;
    timers.Start(tiredTimeId);
    // The record may have waited for the bar, in a fight or while the home loaded.
    EnergyRestoreTime();
}

void EnergyClock::Stop() {
    running_ = false;
    TimerManager::Instance().Stop(tiredTimeId);
}

int64_t EnergyClock::TiredTime() const {
    const PlayerBaseVo& player = EnergyOwner();
    return player.energyTimeBegin + player.energy_time * kSecond;
}

std::string EnergyClock::TimeLeft() const {
    if (!running_) return "";
    const int64_t left = std::max<int64_t>(TiredTime() - Now(), 0);
    return TimerUtils::Convert(static_cast<int>(left / kSecond), false, false);
}

void EnergyClock::EnergyRestoreTime() {
    PlayerBaseVo& player = EnergyOwner();
    const int64_t overdue = Now() - TiredTime();
    if (IsFull()) {
        Stop();
    } else if (overdue >= 0) {
        // The point is due when the countdown reaches nought, as the server counts it; later points follow a whole
        // period apart from the moment it was due, not from this tick.
        const int64_t period = int64_t{Period()} * kSecond;
        const int64_t points = 1 + overdue / period;
        player.energy = static_cast<int>(std::min<int64_t>(player.energy + points, player.max_energy));
        if (IsFull()) {
            player.energy_time = 0;
            Stop();
        } else {
            player.energyTimeBegin = TiredTime() + (points - 1) * period;
            player.energy_time = Period();
        }
    }
    onTick_();
}

}  // namespace nightreap
