#pragma once

#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"

// What the player has, as the last reply told it.
namespace support {

inline const nightreap::PlayerBaseVo& Purse() { return *nightreap::RoleManager::Instance().roleBaseInfo(); }

/// How many of those goods lie in the backpack.
inline int Owned(int goodsId) { return nightreap::GoodsListManage::Instance().GoodsNumByGoodsId(goodsId); }

}  // namespace support
