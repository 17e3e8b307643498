#include "hud/core/map/map_modes.hpp"

#include "game/data/config/language_manager.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"

namespace nightreap {

MapInMode MapInMode::Of(const MapVO& map, int model) {
    switch (model) {
        case FUBEN_LEVEL::NORMAL: return {map.status_1, map.star_1, map.energy1, map.bastLevel, map.dropid};
        case FUBEN_LEVEL::MIDDLE: return {map.status_2, map.star_2, map.energy2, map.middle, map.dropid1};
        case FUBEN_LEVEL::DIFFICULT: return {map.status_3, map.star_3, map.energy3, map.difficult, map.dropid2};
        default: return {};
    }
}

std::string ModeName(int model) {
    constexpr int kBeforeFirstName = 15;
    return TextOf(fmt::format("LABEL{}", kBeforeFirstName + model));
}

Shared<GoodsBasic> ShownDropOf(int dropId) {
    const Shared<DropVO> drop = DropTable::Instance().GetDropVOById(dropId);
    if (!drop) return {};
    Shared<GoodsBasic> shown;
    for (const Shared<ItemVO>& item : drop->items) {
        const Shared<GoodsBasic> goods = GoodsListManage::Instance().getBasicGood(item->goods_id);
        if (item->isshow == 1 && goods) shown = goods;
    }
    return shown;
}

std::string ThumbnailOf(const MapVO& map) { return "FuBen/" + map.thumbnail; }

}  // namespace nightreap
