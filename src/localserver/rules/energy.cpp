/*
 * Works out how much energy has come back since energy_time, at the career's minutes per point.
 * The count itself stores nothing; PlayerSectionNow applies it to a copy of the player's data for
 * display.
 */
#include "game/base/records/role_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/times.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kSecondsAMinute = 60;

int MinutesPerPoint() {
    const Shared<CareerVO> career = MapManager::Instance().GetCareerInfo(kCareer);
    return career ? career->energy_time : 0;
}

}  // namespace

BaseModle::RestoredEnergy BaseModle::CountRestoredEnergy() const {
    const int missing = PLAYER_INFO.Int("max_energy") - PLAYER_INFO.Real("energy");
    const int minutesPerPoint = MinutesPerPoint();
    const int64_t since = PLAYER_INFO.Long("energy_time");
    const int64_t points = minutesPerPoint > 0 ? timediff(since, time()).min / minutesPerPoint : 0;
    if (missing <= 0 || points <= 0) return {0, since};
    // Full again, so the clock stops, which a since of 0 stands for.
    if (points >= missing) return {missing, 0};
    // The clock moves by whole points only, which keeps the progress towards the next one.
    return {static_cast<int>(points), since + points * minutesPerPoint * kSecondsAMinute};
}

void BaseModle::RestartAClockSetBack() {
    // A start in the future would hold back every point until that time came.
    if (PLAYER_INFO.Long("energy_time") <= time()) return;
    PLAYER_INFO.Set("energy_time", time());
    SavePlayer();
}

Json BaseModle::PlayerSectionNow() const {
    const Json section = Json(PLAYER_INFO).Clone();
    const RestoredEnergy restored = CountRestoredEnergy();
    const int energy = PLAYER_INFO.Real("energy") + restored.points;
    section.Set("energy", energy + PLAYER_RAND_NUM());
    const int64_t period = int64_t{MinutesPerPoint()} * kSecondsAMinute;
    const bool isRunning = energy < PLAYER_INFO.Int("max_energy") && period > 0 && restored.since > 0;
    // The seconds until the next point. At 6 minutes per point and 20 minutes gone, 3 points move
    // the clock by 18 minutes and 240 seconds remain.
    section.Set("energy_time", isRunning ? restored.since + period - time() : 0);
    return section;
}

}  // namespace nightreap::localserver
