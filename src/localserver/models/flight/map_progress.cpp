/*
 * Keeps the player's progress in player_map, one row for each map with a separate status for every
 * difficulty. A status moves from locked to open to cleared: RecordClear writes a win and opens
 * what follows from it, while the other functions add rows for new cities and later maps. The
 * limited city depends on the weekday, and GetPlayerMap brings it up to date. WhyClosed relies on
 * that refresh, so it has to be called afterwards.
 */
#include "localserver/models/flight/map_progress.hpp"

#include <set>

#include "engine/core/time.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/rules/content_maps.hpp"

namespace nightreap::localserver {
namespace {

// These numbers are stored in the rows. New rows are filled with 0, so kLocked has to stay the
// first value.
enum MapStatus { kLocked, kOpen, kCleared };
constexpr int kFirstCity = 1;
// The clock counts Sunday as 0, but "openday" is compared with 7 for it.
constexpr int kSunday = 7;

std::string_view StatusKey(int difficulty) { return ByDifficulty(difficulty, "status_1", "status_2", "status_3"); }

// Callers change the answered row directly and then save the table, without putting the row back.
std::optional<Row> MapRow(int cityId, int mapId) {
    return M("player_map").where({{"city_id", cityId}, {"map_id", mapId}}).find();
}

/// Answers whether it was locked until now.
bool Unlock(const Row& map, int difficulty) {
    // An open or cleared map is left alone, so opening a map again never takes back a win.
    if (map.Int(StatusKey(difficulty)) != kLocked) return false;
    map.Set(StatusKey(difficulty), kOpen);
    return true;
}

/// A closed row that nothing has been won on.
Row AddMapRow(int cityId, const MapVO& map) {
    const Row row{
        {"player_id", BaseModle::PLAYER_ID}, {"city_id", cityId}, {"map_id", map.id}, {"openday", map.openday}};
    for (const char* field : {"start_date", "end_date", "score", "star_1", "star_2", "star_3", "level", "status_1",
                              "status_2", "status_3"}) {
        row.Set(field, 0);
    }
    M("player_map").AddData(row);
    return row;
}

void AddMapRows(const CityVO& city, bool openFirst) {
    for (const auto& map : city.maps) {
        const Row row = AddMapRow(city.id, *map);
        // Only difficulty 1 opens with the city; the harder ones have to be won.
        if (openFirst && map == city.maps.front()) Unlock(row, 1);
    }
}

/// Whether the map would be open at that difficulty had it been in its city all along: its city's opening opens the
/// first map, and a win opens the map after it.
bool IsOpenedBefore(const CityVO& city, const MapVO& map, int difficulty) {
    // The limited city is left out here because GetPlayerMap opens its first map of the day.
    if (map.id == city.maps.front()->id) return difficulty == 1 && city.id != LIMIT_FUBEN_CITYID;
    // Relies on consecutive map ids within a city: map 14 at difficulty 2 is open if map 13 has
    // been cleared at difficulty 2.
    const auto before = MapRow(city.id, map.id - 1);
    return before && before->Int(StatusKey(difficulty)) == kCleared;
}

// Keeps the best result: a stored 3 stays 3 when a later win brings 2.
void RaiseTo(const Row& row, std::string_view field, int value) { row.Set(field, std::max(row.Int(field), value)); }

}  // namespace

// Records a win and answers true when it completes a city at difficulty 1 and another city
// follows. The player must have a row for the map; without one it throws before anything is
// changed.
bool RecordClear(const CCMD15305& result) {
    const auto map = MapRow(result.cityId, result.mapId);
    if (!map) throw Error("The player has no map {} in city {}", result.mapId, result.cityId);
    RaiseTo(*map, "score", result.score);
    RaiseTo(*map, ByDifficulty(result.level, "star_1", "star_2", "star_3"), result.star);
    RaiseTo(*map, "level", result.level);
    map->Set(StatusKey(result.level), kCleared);
    M("player_map").Save();

    // In the limited city each weekday's maps are a series of their own.
    const bool isLimited = result.cityId == LIMIT_FUBEN_CITYID;
    const Json weekday = isLimited ? (*map)["openday"] : Json();
    const MData series = ContentMapRows({{"city_id", result.cityId}, {"openday", weekday}});
    int openBehind = result.mapId;
    // A series counts as complete by "status_1", whichever difficulty was won. A win at difficulty
    // 1 then opens the first map of the series at 2, and a win at 2 opens it at 3.
    if (!series.IsNull() &&
        std::ranges::all_of(series, [](const Row& row) { return row.Int("status_1") == kCleared; })) {
        const Row first = series.order("map_id").At(0);
        if ((result.level == 1 || result.level == 2) && Unlock(first, result.level + 1)) {
            openBehind = first.Int("map_id");
        }
        if (result.level == 1 && !isLimited && MapManager::Instance().GetCityVOById(result.cityId + 1)) {
            FlightModel::openNewCity(result.cityId + 1);
            return true;
        }
    }
    // An ordinary win opens the next map at the same difficulty: map 7 won at 2 opens map 8 at 2.
    // When there is no such row, nothing opens.
    const MData next = ContentMapRows({{"city_id", result.cityId}, {"map_id", openBehind + 1}});
    if (!next.IsNull()) Unlock(next.At(0), result.level);
    return false;
}

void FlightModel::InitPlayerMap() {
    for (const int cityId : {kFirstCity, LIMIT_FUBEN_CITYID}) {
        // The limited city gets closed rows here; its maps open by weekday.
        if (const auto city = MapManager::Instance().GetCityVOById(cityId)) AddMapRows(*city, cityId == kFirstCity);
    }
    M("player_map").Save();
}

int FlightModel::openNewCity(int cityId) {
    const auto city = MapManager::Instance().GetCityVOById(cityId);
    if (!city || M("player_map").where({{"city_id", cityId}}).find()) return 0;
    AddMapRows(*city, true);
    return 1;
}

void FlightModel::AddLaterMaps() {
    std::set<int> opened;
    // The city ids are collected first, because the loop below adds rows to the table that is
    // being read here.
    for (const Row& row : M("player_map")) opened.insert(row.Int("city_id"));
    for (const int cityId : opened) {
        const auto city = MapManager::Instance().GetCityVOById(cityId);
        if (!city) continue;
        std::vector<std::pair<Row, Shared<MapVO>>> added;
        for (const auto& map : city->maps) {
            if (!MapRow(cityId, map->id)) added.emplace_back(AddMapRow(cityId, *map), map);
        }
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            // Just the first match opens. If map 5 is cleared at difficulty 1 and maps 6 and 7 are
            // new, 6 opens and 7 stays locked until 6 is won.
            const auto opens = std::ranges::find_if(
                added, [&](const auto& entry) { return IsOpenedBefore(*city, *entry.second, difficulty); });
            if (opens != added.end()) Unlock(opens->first, difficulty);
        }
    }
}

MData FlightModel::GetPlayerMap() {
    const int weekday = engine::WallClock::Now().weekday;
    const int today = weekday == 0 ? kSunday : weekday;
    MData view;
    for (const Row& map : M("player_map")) {
        // The view holds the same rows as the table, so the "isshow" set below reaches both.
        view.AddData(map);
        if (map.Int("city_id") != LIMIT_FUBEN_CITYID) {
            map.Set("isshow", "1");
            continue;
        }
        map.Set("isshow", map.Int("openday") == today ? 1 : 0);
    }
    // The day's first map is always open. A map that joined the city later has its row behind those it goes before.
    const MData offered = ContentMapRows({{"city_id", LIMIT_FUBEN_CITYID}, {"openday", today}});
    if (!offered.IsNull()) Unlock(offered.order("map_id").At(0), 1);
    M("player_map").Save();
    return view;
}

// Answers the reason for a refusal, or an empty text when the map may be entered. A missing row is
// checked first, then the day, then the status, so a locked map of another weekday is reported as
// not today's.
std::string_view WhyClosed(int cityId, int mapId, int difficulty) {
    const auto map = MapRow(cityId, mapId);
    if (!map) return "CITY_IS_NOT_OPEN";
    if (map->Int("isshow") == 0) return "FUBEN_NOT_TODAY";
    return map->Int(StatusKey(difficulty)) == kLocked ? "FUBEN_CLOSED" : "";
}

}  // namespace nightreap::localserver
