/*
 * Plays through the real content tables to show that the server can handle every map, task, piece
 * of equipment and offer in them. Each test first stages a save, which replaces the small world
 * that the base constructor has started, and then sends commands as the client would. The sweeps
 * use a player with so much level, money and space that a failed command points to the content or
 * the rules and not to a lack of means.
 */
#include "engine/core/time.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/base/records/task_records.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "localserver/rules/task_progress.hpp"
#include "localserver/server_fixture.hpp"
#include "support/staged_save.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

/// The server over the tables that ship. A row that it needs and they lack is logged, which fails the test.
class ShippedTables : public NoRoleTest {
protected:
    // The save is staged after the old engine is gone and before Start, so that the server comes
    // up on it with the shipped tables.
    void Stage(const support::StagedSave& save) {
        game = nullptr;
        support::RestartEngine();
        support::StageSave(save);
        Start(support::LoadShippedTables);
    }

    // The wide backpack leaves room for the items that the sweeps hand out.
    void StageRichPlayer() {
        Stage({.level = 100, .gold = 1'000'000'000, .cash = 1'000'000'000});
        Player().Set("cell_num", 100'000);
        Login();
    }

    // An empty reply counts as a failure, since Ask also gives one when the server says nothing.
    static bool Succeeded(const Json& reply) { return reply.Count() > 0 && !reply.Has("error"); }
};

TEST_F(ShippedTables, AStagedSaveLogsInAsDescribed) {
    Stage({.level = 12,
           .gold = 5000,
           .honour = 7,
           .energy = 3,
           .items = {{40100, 3, 1, true}},
           .clearedUpTo = 102,
           .mailAwards = {"1|500"}});
    const Json login = Login();
    EXPECT_THAT((std::array{Held("level"), Held("gold"), Held("honour"), Held("energy")}), ElementsAre(12, 5000, 7, 3));
    EXPECT_EQ(login["playerinfo"]["weapon"]["gunbody"].ToInt(), 40100);
    // With maps cleared up to 102, the first two rows are finished (2) and the next one is open
    // (1). The rest is cut off before the comparison.
    std::vector<int> maps = Column(login, "player_map", "status_1");
    maps.resize(3);
    EXPECT_THAT(maps, ElementsAre(2, 2, 1));
    EXPECT_THAT(Column(login, "newstep", "key"), testing::IsSupersetOf({1, 8}));
    EXPECT_GT(login["skills"].Count(), 0);
    EXPECT_EQ(login["mail"].Count(), 1);
}

TEST_F(ShippedTables, EveryMapOpensAndPaysAndEveryTaskCanBeCollected) {
    StageRichPlayer();
    for (const int difficulty : {1, 2, 3}) {
        for (const auto& [cityId, city] : MapManager::Instance().CityDic) {
            if (cityId == 0) continue;
            for (const auto& map : city->maps) {
                // The limited city offers each map on its own weekday; the test epoch is a Tuesday.
                if (map->openday > 0) {
                    // Opening days count from Monday as 1. Day 2 gives (2 + 5) % 7 = 0 days after
                    // the Tuesday, and day 7 gives 5 days, a Sunday.
                    engine::WallClock::Simulate(support::kTestEpoch + (map->openday + 5) % 7 * 24 * 3600);
                }
                Player().SetReal("energy", 100);
                ASSERT_TRUE(Ask<CCMD12005>(ENTER_SCENE, cityId, map->id, difficulty).Has("drop")) << map->id;
                // Hands back the drop text that entering the map stored, so the result claims just
                // what the server rolled.
                const auto result = Result(map->id, difficulty, M("player_fuben").record().Text("drop"));
                // Replaces the city that Result works out from the id with the one that really
                // lists the map.
                result->cityId = cityId;
                ASSERT_TRUE(Succeeded(Ask(SUBMIT_FLIGTH_RESULT, result))) << map->id;
            }
        }
    }
    MData& tasks = M("player_task");
    // Count is read again on every turn, so tasks that are added while awards are collected get
    // their turn too.
    for (int index = 0; index < tasks.Count(); ++index) {
        FinishTask(tasks.At(index));
        ASSERT_TRUE(Succeeded(Ask<CCMD15608>(GET_TASK_AWARD, tasks.At(index).Int("id"))));
    }
}

TEST_F(ShippedTables, AllEquipmentCanBeImprovedAndEveryRewardGiven) {
    StageRichPlayer();
    for (const auto& [goodsId, basic] : GoodsListManage::Instance().goodsBasic) {
        if (!basic->isEquip()) continue;
        // Spreads the stars over 1 to kTopStar by id, so that the sweep meets different star rows.
        const int gid = Give(goodsId, 1 + goodsId % kTopStar);
        const bool isPart = basic->type == GoodsType::TYPE_3;  // Parts are never polished.
        EXPECT_TRUE(isPart || Succeeded(Ask<CCMD15130>(GOODS_WASH, gid, 2))) << goodsId;
        EXPECT_TRUE(Succeeded(Ask<CCMD15062>(GOODS_STREN, gid, 1))) << goodsId;
        // Comes last, because the item is given up here and the steps above still need its row.
        EXPECT_TRUE(Succeeded(Ask<CCMD15306>(SALE_DECOM_GOODS, 2, std::vector{gid}))) << goodsId;
    }
    for (const int offer : ShopManager::Instance().ShopGoodsVoDic.Keys()) {
        EXPECT_TRUE(Succeeded(Ask<CCMD15019>(BUY_SHOP_GOODS, ShopType::CASH, offer))) << offer;
    }
    for (const auto& [key, award] : MapManager::Instance().fuBenAwardDic) {
        EXPECT_TRUE(Succeeded(Ask<CCMD30003>(GET_FUBEN_AWARD, award->cityid, award->star))) << key;
    }
    for (const int pack : {1, 2, 3, 4}) EXPECT_TRUE(Succeeded(Ask<CCMD30007>(GET_LIBAO, pack))) << pack;
    EXPECT_EQ(LocalManager::Instance().MakeTryWeapon(40100)->partList.size(), 3U);
}

}  // namespace
}  // namespace nightreap::localserver
