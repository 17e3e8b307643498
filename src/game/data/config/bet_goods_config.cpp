/*
 * Loads the draw table, which must happen before look-ups by type.
 */
#include "game/data/config/bet_goods_config.hpp"

#include "game/data/local_data_manager.hpp"

namespace nightreap {

void BetGoodsConfig::InitData() { LocalDataManager::Instance().LoadTable("betGoods", dict); }

}  // namespace nightreap
