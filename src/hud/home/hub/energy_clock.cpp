#include "hud/home/hub/energy_clock.hpp"

#include "engine/core/time.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int kSecondsAMinute = 60;

int64_t Now() { return engine::WallClock::UnixMilliseconds(); }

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
    Remember(EnergyOwner().energy);
    Run(false);
}

void EnergyClock::Follow() {
    PlayerBaseVo& player = EnergyOwner();
    const int reported = player.energy;
    // A moved stamp means that the server has counted what came back; less than it named before, that it spent some.
    const bool isCounted = player.energyStamp != stamp_;
    if (!isCounted && reported >= reported_) player.energy = std::max(reported, counted_);
    Remember(reported);
    Run(!isCounted);
}

void EnergyClock::Remember(int reported) {
    reported_ = reported;
    stamp_ = EnergyOwner().energyStamp;
    counted_ = EnergyOwner().energy;
}

void EnergyClock::Run(bool keepsCountdown) {
    if (IsFull() || Period() <= 0) return Stop();
    TimerManager& timers = TimerManager::Instance();
    if (tiredTimeId == 0) tiredTimeId = timers.Add({this, &EnergyClock::EnergyRestoreTime}, 1, false);
    BeginCountdown(keepsCountdown);
    if (!std::exchange(running_, true)) timers.Start(tiredTimeId);
}

void EnergyClock::Stop() {
    running_ = false;
    TimerManager::Instance().Stop(tiredTimeId);
}

void EnergyClock::BeginCountdown(bool keepsCountdown) {
    // The local server's records name no wait, and a point at once would be one that the player does not have. Once
    // the server has counted, its next point may come later than the old countdown's.
    if (EnergyOwner().energy_time <= 0) {
        EnergyOwner().energy_time = keepsCountdown && running_ ? SecondsLeft() : Period();
    }
    beginTime = Now();
    tiredTime = beginTime + EnergyOwner().energy_time * kSecond;
}

int EnergyClock::SecondsLeft() const { return static_cast<int>(std::max<int64_t>(tiredTime - Now(), 0) / kSecond); }

std::string EnergyClock::TimeLeft() const { return running_ ? TimerUtils::Convert(SecondsLeft(), false, false) : ""; }

void EnergyClock::EnergyRestoreTime() {
    PlayerBaseVo& player = EnergyOwner();
    const int period = Period();
    const int64_t overdue = (Now() - beginTime) / kSecond - player.energy_time;
    if (IsFull()) {
        Stop();
    } else if (overdue > 0) {
        player.energy = static_cast<int>(std::min<int64_t>(player.energy + 1 + overdue / period, player.max_energy));
        player.energy_time = IsFull() ? 0 : period - static_cast<int>(overdue % period);
        counted_ = player.energy;
        Run(true);
    }
    onTick_();
}

}  // namespace nightreap
