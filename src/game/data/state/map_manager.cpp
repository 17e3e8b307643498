/*
 * Loads the city, career and award tables and lays the player's progress over the shared city and
 * map records. A progress reply is first copied map by map, then the totals of each city are
 * rebuilt from its maps, and only then are listeners told, so they see finished sums. InitData has
 * to run first, since progress for a city that is not in the table is dropped.
 */
#include "game/data/state/map_manager.hpp"

#include <algorithm>

#include "engine/text/numbers.hpp"
#include "game/data/local_data_manager.hpp"

namespace nightreap {

namespace {

constexpr int kPassed = 2;
constexpr int kDifficultyCount = 3;
constexpr int kStarsOfMap = 9;

void TakeProgress(MapVO& map, const OpenMapVO& progress) {
    map.isOpened = progress.status_1 > 0;
    map.isPass = progress.status_1 == kPassed;
    map.star_1 = progress.star_1;
    map.star_2 = progress.star_2;
    map.star_3 = progress.star_3;
    map.isShow = progress.isShow;
    map.status_1 = progress.status_1;
    map.status_2 = progress.status_2;
    map.status_3 = progress.status_3;
    map.passLevel = progress.level;
}

// Goes from the hardest down, so an open hard status decides even if the middle one is 0.
int HighestOpenDifficulty(const MapVO& map) {
    if (map.status_3 > 0) return FUBEN_LEVEL::DIFFICULT;
    return map.status_2 > 0 ? FUBEN_LEVEL::MIDDLE : FUBEN_LEVEL::NORMAL;
}

// Counts from the easiest and stops at the first gap: statuses 2, 1, 2 give 1, not 2.
int DifficultiesPassedInOrder(const MapVO& map) {
    int passed = 0;
    for (const int status : {map.status_1, map.status_2, map.status_3}) {
        if (status < kPassed) break;
        ++passed;
    }
    return passed;
}

void SumUp(CityVO& city) {
    city.totalStar = 0;
    city.curStar = 0;
    // A closed city has its star sums zeroed but keeps its former passLevel and passStar.
    if (!city.isOpened) return;

    city.passLevel = FUBEN_LEVEL::NORMAL;
    // Starts at the highest possible value because the loop takes the minimum: maps with 3 and 1
    // difficulties passed leave 1, while passLevel takes the maximum over the maps.
    city.passStar = kDifficultyCount;
    for (const auto& map : city.maps) {
        city.totalStar += kStarsOfMap;
        for (const int stars : {map->star_1, map->star_2, map->star_3})
            city.curStar = engine::AddToBalance(city.curStar, stars);
        city.passLevel = std::max(city.passLevel, HighestOpenDifficulty(*map));
        city.passStar = std::min(city.passStar, DifficultiesPassedInOrder(*map));
    }
}

}  // namespace

void MapManager::InitData() {
    const auto& tables = LocalDataManager::Instance();
    tables.LoadTable("map", CityDic);
    tables.LoadTable("roleCareer", careerDic);
    tables.LoadTable("fubenaward", fuBenAwardDic);
}

Shared<MapVO> MapManager::GeMapVOById(int cityId, int mapId) const {
    const auto city = GetCityVOById(cityId);
    return city ? city->GetMapVo(mapId) : nullptr;
}

std::vector<Shared<FuBenAwardVO>> MapManager::GetFuBenAwardList(int cityId) const {
    // A list of its own, so the erasing below leaves the award table whole.
    auto awards = fuBenAwardDic.Values();
    std::erase_if(awards, [&](const auto& award) { return award->cityid != cityId; });
    return awards;
}

int MapManager::EnergyTime() const {
    const auto career = GetCareerInfo(1);
    return career ? career->energy_time : 0;
}

void MapManager::UpdateMapInfo(const std::vector<Shared<OpenMapVO>>& list) {
    for (const auto& progress : list) {
        const auto city = GetCityVOById(progress->city_id);
        if (!city) continue;
        city->isOpened = true;
        if (const auto map = city->GetMapVo(progress->map_id)) TakeProgress(*map, *progress);
    }
    for (const auto& [id, city] : CityDic) SumUp(*city);
    OnMapInfoUpdateDelegateEvent();
}

void MapManager::UpdateFuBenAwardList(const std::vector<Shared<FuBenAwardVO>>& list) {
    for (const auto& reported : list) {
        // Only the status is taken from the reply; the rest of the award stays as the table gave
        // it.
        if (const auto award = GetFuBenAwardVO(TableKey(reported->cityid, reported->star))) {
            award->status = reported->status;
        }
    }
}

}  // namespace nightreap
