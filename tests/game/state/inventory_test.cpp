/*
 * Merges server items into the goods list and checks the three views of it, the order, the counts
 * and what follows from owning or wearing something. The fixture fills the table of basic goods
 * first, because an item whose goods id is not in it is not taken in. Most tests call
 * UpdateGoodsInfo directly; the equip test goes through the bag and a prepared server reply, which
 * is how a worn item gets swapped. Tests build their items with Item, which puts one piece in the
 * backpack unless told otherwise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/notice_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "support/bundles.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

constexpr int kBag = GoodsLocation::BackPack;
constexpr int kWorn = GoodsLocation::Equiping;
constexpr int kGun = 10;
constexpr int kPart = 30;

/// Goods id 10 t + s is of type t and subtype s.
struct Inventory : testing::Test {
    Inventory() {
        // Ids 10 to 89 exist, so 901 or 12345 stand for goods that the game does not have. Goods
        // 42, for example, is of type 4 and subtype 2.
        for (int id = 10; id < 90; ++id) {
            goods.goodsBasic.Set(id, Make<GoodsBasic>(GoodsBasic{.goods_id = id, .type = id / 10, .subtype = id % 10}));
        }
    }

    static Shared<GoodsInfo> Item(int id, int goodsId, int location = kBag, int num = 1) {
        return Make<GoodsInfo>(GoodsInfo{.id = id, .goods_id = goodsId, .location = location, .num = num});
    }

    /// The views that hold an item: all, backpack, equipped.
    std::string ViewsOf(int id) const {
        return std::string(goods.GoodsList.Contains(id) ? "A" : "") +
               (goods.BackPackGoodsList.Contains(id) ? "B" : "") + (goods.CurEquipGoodsList.Contains(id) ? "E" : "");
    }

    GoodsListManage& goods = GoodsListManage::Instance();
};

TEST_F(Inventory, MergeMovesAnItemBetweenTheViews) {
    // Marks a case whose item was not in the list before the merge.
    constexpr int kUnknown = 99;
    // Each row gives the old location, the merged location and number, and the views expected
    // afterwards. A new item goes to the view of its location. One already in the backpack stays
    // there even if merged as worn, while a worn one does move back. A number of 0 or less, or the
    // location -1, removes the item from every view.
    const struct {
        int before, location, num;
        const char* views;
    } cases[] = {
        {kUnknown, kBag, 1, "AB"}, {kUnknown, kWorn, 1, "AE"}, {kUnknown, 0, 1, "A"},   {kUnknown, kBag, 0, ""},
        {kUnknown, -1, 1, ""},     {kBag, kBag, 5, "AB"},      {kBag, kWorn, 1, "AB"},  {kBag, 0, 1, "A"},
        {kBag, kBag, 0, ""},       {kBag, -1, 1, ""},          {kWorn, kWorn, 1, "AE"}, {kWorn, kBag, 1, "AB"},
        {kWorn, kWorn, -1, ""},    {0, kBag, 1, "AB"},         {0, kWorn, 1, "A"},
    };
    int id = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(++id);
        if (each.before != kUnknown) goods.UpdateGoodsInfo({Item(id, kGun, each.before)});
        const auto item = Item(id, kGun, each.location, each.num);
        // Merging the same item again must change nothing.
        for (int merges = 0; merges < 2; ++merges) {
            goods.UpdateGoodsInfo({item});
            EXPECT_EQ(ViewsOf(id), each.views);
        }
        for (const GoodsView* view : {&goods.GoodsList, &goods.BackPackGoodsList, &goods.CurEquipGoodsList}) {
            // The item is also the fallback of Get, so a view without it passes, and a view that
            // has it must hold this newest object and not the earlier one.
            EXPECT_TRUE(view->Get(id, item) == item);
        }
    }

    goods.UpdateGoodsInfo({Item(100, 12345)});
    EXPECT_EQ(ViewsOf(100), "");
}

TEST_F(Inventory, CountsAGoodOfManyStacksUpToTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Two full stacks would overflow an int, so the sum stops at the largest value.
    goods.UpdateGoodsInfo({Item(1, 40, kBag, kMost), Item(2, 40, kBag, kMost), Item(3, 41, kBag, 2)});
    EXPECT_EQ(goods.GoodsNumByGoodsId(40), kMost);
    EXPECT_EQ(goods.GoodsNumByGoodsId(41), 2);
}

TEST_F(Inventory, ShowsWornItemsFirstAndThenByKindAndWorth) {
    const auto gun = [](int id, int goodsId, int star, int strengthened, int quality) {
        const auto item = Item(id, goodsId);
        item->star = star;
        item->stren_num = strengthened;
        item->quality = quality;
        return item;
    };
    // The ids are the expected places, and the items are handed over in reverse. The worn item
    // leads, then come guns by star, strengthening and quality, where goods 11 goes before an
    // equally plain goods 10. The other types follow in the order 5, 2, 6, 7, 8, 3, 4.
    goods.UpdateGoodsInfo({Item(13, 40), Item(12, 30), Item(11, 80), Item(10, 70), Item(9, 60), Item(8, 20),
                           gun(7, 10, 0, 0, 0), gun(6, 11, 0, 0, 0), Item(5, 50), gun(4, 10, 0, 0, 1),
                           gun(3, 10, 0, 1, 0), gun(2, 10, 1, 0, 0), Item(1, 40, kWorn)});

    EXPECT_THAT(goods.GoodsList.Keys(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    // Item 1 is of goods 40 too and comes first in the list, but it is worn, so the one in the
    // backpack is returned.
    EXPECT_EQ(goods.getOneTypeGoods(40)->id, 13);
    EXPECT_EQ(goods.GoodsNumByGoodsId(10), 4);
    // A subtype of -1 matches any subtype, and this search does include worn items.
    EXPECT_EQ(goods.GetGoodsIds(4, -1).front()->id, 1);
    EXPECT_EQ(goods.GetGoodsIds(1, 1).size(), 1u);
}

TEST_F(Inventory, OwningAGunOpensItsCollectionEntryUnlessItsAwardWasTaken) {
    for (const char* key : {"10_0", "11_0", "10_1"}) goods.TuJianVODic.Set(key, Make<TuJianVO>());
    // Goods 11 has its award taken already, and goods 77 has no entry in the dictionary.
    goods.UpdateTuJian(
        {Make<TuJianVO>(TuJianVO{.goods_id = 11, .status = 2}), Make<TuJianVO>(TuJianVO{.goods_id = 77})});
    goods.UpdateGoodsInfo({Item(1, 10), Item(2, 11)});

    EXPECT_EQ(goods.GetTuJianVO("10_0")->status, TUJIAN_STATUS::OPEN);
    EXPECT_EQ(goods.GetTuJianVO("11_0")->status, TUJIAN_STATUS::AWARD);
    // Owning the gun opens the entry ending in _0 and leaves its other entry closed.
    EXPECT_EQ(goods.GetTuJianVO("10_1")->status, TUJIAN_STATUS::CLOSE);
}

TEST_F(Inventory, GoodsThatTheGameNoLongerHasAreToldOnceEachAndAnOldRowByItsGoodsId) {
    // The texts must be loaded, since the notice for a nameless item is built from one of them.
    support::UseShippedBundles();
    LanguageManager::Instance().InitData();
    const auto gone = [](int id, int goodsId, std::string name) {
        auto item = Item(id, goodsId);
        item->name = std::move(name);
        return item;
    };
    // Four items become one notice with two names: both Boots share one mention, and the two
    // without a name are told by their goods id, 902.
    goods.UpdateGoodsInfo({gone(501, 901, "Boots"), gone(502, 901, "Boots"), gone(503, 902, ""), gone(504, 902, "")});

    const std::vector<Loomkit::PlayerNotice> told = Loomkit::PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].textKey, "GEAR_TAKEN_OUT");
    EXPECT_EQ(told[0].name, "Boots, " + engine::Replace(TextOf("GEAR_UNNAMED"), "#", "902"));
}

TEST_F(Inventory, EquipRepliesSwapItemsAndTellTheBag) {
    support::RunningGame game;
    game.StartGame();
    auto& bag = BagPackManager::Instance();
    std::string told;
    bag.OnEquipGoodsCallBack.Add([&](int id, bool on) { told += fmt::format("{}{} ", on ? '+' : '-', id); });
    bag.OnRefreshGoodsList.Add([&] { told += "refresh "; });
    goods.UpdateGoodsInfo({Item(1, 10, kWorn), Item(2, 11), Item(3, 20)});
    // Prepares the server's answer before the bag sends its request, then checks the request
    // itself. Type 1 puts an item on and type 2 takes it off; oldId is the item that gives way, or
    // 0 for none.
    const auto reply = [&](int type, int id, int oldId) {
        game.local->replies[NetWorkCMD::EQUITMENT_GOODS] =
            fmt::format(R"({{"type":{},"id":{},"oldId":{}}})", type, id, oldId);
        type == 1 ? bag.EquipGoods(id) : bag.UnEquipGoods(id);
        game.Settle();
        EXPECT_EQ(game.local->commands.back().data->paramData(), Form({{"gid", id}, {"type", type}}));
    };

    // Item 2 takes the place of item 1, which returns to the backpack.
    reply(1, 2, 1);
    reply(1, 3, 0);
    EXPECT_THAT(goods.CurEquipGoodsList.Keys(), ElementsAre(2, 3));
    EXPECT_THAT(goods.BackPackGoodsList.Keys(), ElementsAre(1));
    EXPECT_EQ(goods.GetMainWeapon()->id, 2);

    reply(2, 2, 0);
    // Nobody owns item 404: the views stay as they are, but the bag is still told and refreshed.
    reply(1, 404, 0);
    EXPECT_THAT(goods.BackPackGoodsList.Keys(), ElementsAre(2, 1));
    EXPECT_EQ(ViewsOf(404), "");
    // Goods 11 is the gun taken off above; the role's body keeps showing it although no gun is
    // worn now.
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->gunBodyId, 11);
    EXPECT_EQ(told, "+2 refresh +3 refresh -2 refresh +404 refresh ");
}

TEST_F(Inventory, RedDotsAskForStrengtheningAndForPartsThatFit) {
    const auto& notices = NoticeManager::Instance();
    goods.UpdateGoodsInfo({Item(1, kGun, kWorn), Item(2, kPart)});
    // The gun is not strengthened yet, and role level 1 leaves no room for it; level 2 does.
    RoleManager::Instance().roleBaseInfo()->level = 1;
    EXPECT_FALSE(notices.CheckEquipUpGrade());
    RoleManager::Instance().roleBaseInfo()->level = 2;
    EXPECT_TRUE(notices.CheckEquipUpGrade());
    EXPECT_TRUE(notices.CheckEquipUpGrade(1));
    EXPECT_FALSE(notices.CheckEquipUpGrade(2));

    EquipVO weapon;
    weapon.basicId = kGun;
    EXPECT_FALSE(notices.CheckParts(weapon));
    // The part lies in the backpack all along, but it counts only once the gun's basic goods list
    // it as fitting.
    goods.getBasicGood(kGun)->parts.push_back(Make<PartVO>());
    goods.getBasicGood(kGun)->parts.back()->goods_id = kPart;
    EXPECT_TRUE(notices.CheckParts(weapon));
    // With the same part already in a hole there is nothing left to ask for.
    weapon.holes[2] = Item(3, kPart, 0);
    EXPECT_FALSE(notices.CheckParts(weapon));
}

}  // namespace
}  // namespace nightreap
