/*
 * Plays the campaign through the local server and checks, before each map, that the player is
 * still a match for a shambler of that map's level. The fixture creates a role and logs in; the
 * test then takes turns at measuring, winning a map and improving the gear. Each measurement rests
 * on the drops and task awards of the maps before it, so the order of the maps is part of the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/text/text.hpp"
#include "framework/store/db_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/account_commands.hpp"
#include "net/commands/award_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_work_cmd.hpp"
#include "support/running_game.hpp"
#include "support/table_managers.hpp"
#include "support/tables.hpp"

namespace nightreap {

namespace {

/// A player who wins each map once, picks up all that drops, and wears and strengthens the best of it.
class CampaignBalance : public testing::Test {
protected:
    CampaignBalance() {
        Loomkit::DBManager::Instance().Start();
        support::LoadShippedTables();
        game = Make<support::RunningGame>();
        LocalManager::Plug();
        game->StartGame();
        const auto role = Make<CCMD10003>();
        role->career = role->sex = 1;
        role->nickName = "Ada";
        game->Ask(NetWorkCMD::CREATE_ROLE, role);
        game->Ask(NetWorkCMD::LOGIN, Make<CCMD10000>());
    }

    void Win(int cityId, int mapId) {
        // Entering asks the local server directly because the raw reply is needed: its dropList,
        // joined with "|", becomes the goods_str of the result, so the player claims what this
        // very entry named.
        const auto entry =
            LocalManager::Instance().HandleCMD(NetWorkCMD::ENTER_SCENE, Make<CCMD12005>(cityId, mapId, 1));
        SCMD12005 fight;
        fight.PaseData(engine::Json::Parse(entry));
        const auto result = Make<CCMD15305>();
        result->cityId = cityId;
        result->mapId = mapId;
        result->level = 1;
        result->star = 2;
        result->goods_str = engine::Join(fight.dropList, "|");
        game->Ask(NetWorkCMD::SUBMIT_FLIGTH_RESULT, result);
        for (const Shared<TaskVO>& task : TaskManager::Instance().playerTaskDic.Values()) {
            if (task->state == TaskState::TASK_FINISH) game->Ask(NetWorkCMD::GET_TASK_AWARD, Make<CCMD15608>(task->id));
        }
    }

    /// What an item is worth before any strengthening.
    static float Worth(const GoodsInfo& item) {
        // Hit points plus damage times rate, raised by a fifth for each star: attack 25 at rate
        // 300 with two stars gives 7500 * 1.44 = 10800. The item's goods_id must have a template.
        const GoodsBasic& basic = *GoodsListManage::Instance().getBasicGood(item.goods_id);
        return static_cast<float>((basic.baseHP + basic.baseAttack * basic.baseRate) * std::pow(1.2, item.star));
    }

    // Strengthens the best item of a type until a request is refused, which is the loop's only way
    // out. Without an item of that type it does nothing.
    void Improve(int type) {
        const auto items = GoodsListManage::Instance().GetGoodsIds(type, -1);
        const auto best = std::max_element(items.begin(), items.end(),
                                           [](const auto& a, const auto& b) { return Worth(*a) < Worth(*b); });
        if (best == items.end()) return;
        const int id = (*best)->id;
        if ((*best)->location != GoodsLocation::Equiping)
            game->Ask(NetWorkCMD::EQUITMENT_GOODS, Make<CCMD15030>(id, 1));
        while (game->Ask(NetWorkCMD::GOODS_STREN, Make<CCMD15062>(id, 0))) continue;
    }

    static Shared<PlayerBaseVo> Player() { return RoleManager::Instance().roleBaseInfo(); }

    Shared<support::RunningGame> game;
};

TEST_F(CampaignBalance, OneWinOfEachMapKeepsThePlayerAbreastOfItsMonsters) {
    constexpr int kShambler = 1001;
    for (const auto& [cityId, map] : support::CampaignMaps()) {
        SCOPED_TRACE(map->name);
        const auto shambler = MonsterManager::Instance().GetMonsterVo(kShambler, map->bastLevel);
        // Hits needed times seconds per shot: 100 hit points, 0.2 seconds and a net damage of 25
        // give 0.8 seconds.
        const float secondsToKill = static_cast<float>(shambler->hp()) * Player()->weapon_speed() /
                                    static_cast<float>(Player()->allAttack() - shambler->def);
        // A defence that swallows the whole attack still counts as one point of damage, which also
        // keeps the divisor above zero.
        const int clawsToDie = Player()->hp() / std::max(shambler->Attack - Player()->def(), 1);
        EXPECT_NEAR(Player()->level, map->bastLevel, 2);
        EXPECT_LT(secondsToKill, 1.5f);
        EXPECT_GT(clawsToDie, 10);

        Win(cityId, map->id);
        for (const int type : {1, 6, 7, 2, 8}) Improve(type);
    }
}

}  // namespace

}  // namespace nightreap
