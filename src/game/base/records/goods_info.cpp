/*
 * Fetches a weapon entry's template by goods id and caches it; an empty result is looked up again.
 */
#include "game/base/records/goods_info.hpp"

#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

Shared<GoodsBasic> WeaponItemVO::basic() {
    if (!_basic) _basic = GoodsListManage::Instance().getBasicGood(goods_id);
    return _basic;
}

}  // namespace nightreap
