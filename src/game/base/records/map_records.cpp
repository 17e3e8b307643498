/*
 * Finds areas, maps and spawn rows by id or wave within their parent's list, and derives spawn
 * centres and monster totals from them.
 */
#include "game/base/records/map_records.hpp"

#include "game/base/records/find_record.hpp"
#include "game/base/utils/vector_utils.hpp"

namespace nightreap {

Vec3 AreaMonsterVO::vets() const { return VectorUtils::String2Vet3(vet); }

std::vector<Shared<AreaMonsterVO>> AreaVO::GetAreaMonsterByTime(int times) const {
    return FindRecords(monsters, &AreaMonsterVO::times, times);
}

Shared<AreaVO> MapVO::GetAreaVO(int areaId) const { return FindRecord(areas, &AreaVO::id, areaId); }

int MapVO::GetMonsterNum() const {
    int count = 0;
    for (const Shared<AreaVO>& area : areas) {
        // Needs every area and row to be present. Rows of 5 and 3 in one area and 4 in another
        // give 12.
        for (const Shared<AreaMonsterVO>& row : area->monsters) count += row->num;
    }
    return count;
}

Shared<MapVO> CityVO::GetMapVo(int mapId) const { return FindRecord(maps, &MapVO::id, mapId); }

}  // namespace nightreap
