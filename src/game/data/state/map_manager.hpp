#pragma once

#include "engine/core/single.hpp"
#include "game/base/events.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/role_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The difficulties of a map.
struct FUBEN_LEVEL {
    static constexpr int NORMAL = 1;
    static constexpr int MIDDLE = 2;
    static constexpr int DIFFICULT = 3;
};

/// The cities with their maps and star awards, and the player's progress on them. Lookups give an empty result for
/// what is not there.
class MapManager : public engine::Single<MapManager> {
public:
    void InitData();

    Shared<CityVO> GetCityVOById(int id) const { return CityDic.Get(id); }
    Shared<MapVO> GeMapVOById(int cityId, int mapId) const;
    std::vector<Shared<FuBenAwardVO>> GetFuBenAwardList(int cityId) const;
    /// The key is the city id and the star count, joined by "_".
    Shared<FuBenAwardVO> GetFuBenAwardVO(const std::string& key) const { return fuBenAwardDic.Get(key); }
    Shared<CareerVO> GetCareerInfo(int careerId) const { return careerDic.Get(careerId); }
    /// The time in which one energy point comes back; 0 without the first career.
    int EnergyTime() const;

    void UpdateMapInfo(const std::vector<Shared<OpenMapVO>>& list);
    void UpdateFuBenAwardList(const std::vector<Shared<FuBenAwardVO>>& list);

    /// Raised after a reply's open maps were taken: a new day's view or a fight's progress.
    DelegateEvent OnMapInfoUpdateDelegateEvent;

    TableById<CityVO> CityDic;
    TableById<CareerVO> careerDic;
    TableByKey<FuBenAwardVO> fuBenAwardDic;
};

}  // namespace nightreap
