/*
 * Builds a new item for each weapon record of the inventory on every call. The id and subtype are
 * copied before initProperties runs, since it takes no arguments and can only work from the item
 * itself.
 */
#include "game/data/items/depot_manager.hpp"

#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

RecordList<EquipVO> DepotManager::GetWeapoinList() const {
    RecordList<EquipVO> weapons;
    for (const Shared<GoodsInfo>& goods : GoodsListManage::Instance().getWeaponGoodsArr()) {
        auto weapon = Make<EquipVO>();
        weapon->id = goods->id;
        weapon->subtype = goods->subtype;
        weapon->initProperties();
        weapons.push_back(weapon);
    }
    return weapons;
}

}  // namespace nightreap
