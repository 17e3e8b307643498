/*
 * Loads the game's tables by calling InitData on a fixed list of manager singletons, one after the
 * other. The order is held only in the template argument list, so a new manager needs a deliberate
 * place there, after those whose data its own loading reads.
 */
#pragma once

#include "game/base/audio/audio_manager.hpp"
#include "game/data/config/act_hit_manager.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/config/buff_effect_manager.hpp"
#include "game/data/config/coefficient.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/config/type2_skill_id_manager.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/sociaty_manager.hpp"
#include "game/data/state/task_manager.hpp"

namespace support {

// The fold over the comma operator runs strictly from left to right, so each InitData returns
// before the next manager's Instance() is called.
template <class... Managers>
void InitDataOf() {
    (Managers::Instance().InitData(), ...);
}

/// Has every manager under src/game read its tables, in the order of start-up. The benchmarks use this too.
inline void InitTableManagers() {
    using namespace nightreap;
    InitDataOf<LanguageManager, GoodsListManage, ActHitManager, DropTable, EquipManager, SociatyManager,
               BuffEffectManager, BetGoodsConfig, RoleBasicConfig, Coefficient, MapManager, SkillManager, TaskManager,
               MonsterManager, SoundsManager, Type2SkillIdManager, DialyCheckManager, ShopManager>();
}

}  // namespace support
