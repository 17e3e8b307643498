#include "engine/text/text.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "journeys/progress_journey.hpp"
#include "localserver/local_manager.hpp"
#include "localserver/tables/table_store.hpp"
#include "net/local_server.hpp"

namespace nightreap {
namespace {

using Values = std::vector<int>;

constexpr int kGun = 40100;
constexpr int kScrapSteel = 11001;
constexpr int kForgedSteel = 11002;
constexpr int kCanvas = 13001;
constexpr int kPaste = 14001;
constexpr int kStarCore = 14002;
constexpr int kManual = 50098;
constexpr int kMedkit = 50096;
constexpr int kAmmoBox = 50095;
constexpr int kDrawTicket = 10006;
constexpr int kMaterialTicket = 10007;
constexpr int kBoots = 23001;
/// The hub's gifts for watching an advert.
constexpr int kGoldGift = 2;
constexpr int kCashGift = 3;
constexpr int kWheelPrizes = 10015;
constexpr int kWheelPrize = 77;

/// How a hasty player presses a button twice.
struct Timing {
    const char* name;
    support::TwoPresses presses;
};

void PrintTo(const Timing& timing, std::ostream* out) { *out << timing.name; }

/// Stands before the local server and counts the commands that it is asked, by number.
struct CountingServer final : LocalServer {
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override {
        ++asked[cmd];
        return LocalManager::Instance().HandleCMD(cmd, data);
    }
    std::string GetPlayerInfo() override { return LocalManager::Instance().GetPlayerInfo(); }
    std::string GetPlayerEquipInfo() override { return LocalManager::Instance().GetPlayerEquipInfo(); }
    std::string GetPlayerAtt() override { return LocalManager::Instance().GetPlayerAtt(); }
    void MakeLocalMail(MailVO& mail) override { LocalManager::Instance().MakeLocalMail(mail); }

    std::map<int, int> asked;
};

/// Every button that spends or gives costs one price and pays once, however it is pressed twice. One pass through the
/// game a timing, on one save rich enough for every button.
class PayingButtons : public ProgressJourney, public testing::WithParamInterface<Timing> {
protected:
    struct Row {
        const char* button;
        /// From where the row before left the game; none when the button is in view already.
        std::function<void()> reach;
        /// The price and the gain.
        std::function<Values()> now;
        /// What `now` answers after one press, worked out before it from what the game shows.
        std::function<Values()> once;
        /// Waits for what one press shows at length, and clears it, such as a drawn prize.
        std::function<void()> after;
    };

    /// As the save holds them, which also sees what the game spends without a request.
    static int Saved(std::string_view field) { return localserver::M("player").record().Real(field); }
    static int Gold() { return Saved("gold"); }
    static int Cash() { return Saved("cash"); }
    /// The adverts that were watched, the currency of love.
    static int Love() { return Loomkit::DBUserManager::Instance().DataBase().PlayADTimes; }
    static int Stacks() { return static_cast<int>(GoodsListManage::Instance().BackPackGoodsList.size()); }
    static int SalePrice(int goodsId) { return GoodsListManage::Instance().getBasicGood(goodsId)->sell_price; }
    /// Of a gift of one currency, "1|800".
    static int AdvertGift(int id) {
        return std::stoi(engine::Split(ShopManager::Instance().GetLiBaoVO(id)->goods, '|').at(1));
    }
    static const FuBenAwardVO& FirstStarAward() { return *MapManager::Instance().GetFuBenAwardList(1).front(); }
    /// The number at the end of a shown text, such as "held/needed", " x500" or "X 3".
    int Last(std::string_view path) const {
        const std::string text = Text(path);
        return std::stoi(text.substr(text.find_last_not_of("0123456789") + 1));
    }

    /// Until what the presses sent and the adverts they opened are over, and the window has come to rest.
    void Settle() {
        // Long enough for a second request that a second press would send to be answered too.
        constexpr float kRest = 1.5f;
        const auto idle = [] { return NetManager::Instance().IsIdle(); };
        WaitUntil([&] { return idle() && !IsShown("LoadingADWnd"); });
        Wait(kRest);
        WaitUntil(idle);
        if (IsShown("PlayerLevelUpWin")) Tap("PlayerLevelUpWin/btnOK");
        // A second prize would stand behind the first.
        for (int prizes = 0; prizes < 3 && IsShown("GetGoodsWin"); ++prizes) {
            Wait(0.5f);
            TapAt({8, 8});
            Wait(0.5f);
        }
    }

    /// A drawn prize is shown at length, unless the player skips to it.
    void SkipTheReveal() {
        Tap("btnSkip");
        Await("gunInfo/row1", 5);
        Wait(1);
        TapAnywhere();
        Await("betOneBtn");
    }

    /// Runs to the frame in which the turning wheel comes to rest: once it slows, its last half-turn takes twelve
    /// steps.
    void AwaitTheWheelAtRest() {
        constexpr int kSlowSteps = 12;
        constexpr int kMostFrames = 1000;
        const Node& wheel = Await("mRoolPanel");
        engine::Quat was = wheel.LocalRotation();
        const auto turned = [&] {
            const bool moved = wheel.LocalRotation() != was;
            was = wheel.LocalRotation();
            return moved;
        };
        int frames = 0;
        do Frame();
        while (turned() && ++frames < kMostFrames);
        for (int steps = 0; steps < kSlowSteps && ++frames < kMostFrames; steps += turned()) Frame();
    }

    /// Until the open calendar offers the next day's cell.
    void NextDay(std::string_view cell) {
        MoveWallClock(24 * 3600);
        const auto sprite = [&] { return Await(fmt::format("{}/bgSprite", cell)).Get<ui::Sprite>()->spriteName(); };
        ASSERT_TRUE(WaitUntil([&] { return sprite() == "registeritk02"; }, 5)) << cell;
    }

    std::vector<Row> Rows();
};

std::vector<PayingButtons::Row> PayingButtons::Rows() {
    return {
        // Days 1 to 3 of the calendar, one a row.
        {"btncheckIn", [&] { Tap("HomeInfoWindow/btnDialyCheck"); }, [&] { return Values{Gold()}; },
         [&] { return Values{Gold() + Last("DialyCheckItem[0]/labNum")}; }},
        {"btncheckInAD", [&] { NextDay("DialyCheckItem[1]"); },
         [&] {
             return Values{Held(kScrapSteel), Love()};
         },
         [&] {
             return Values{Held(kScrapSteel) + 2 * Last("DialyCheckItem[1]/labNum"), Love() + 1};
         }},
        {"DialyCheckItem[2]", [&] { NextDay("DialyCheckItem[2]"); }, [&] { return Values{Held(kMedkit)}; },
         [&] { return Values{Held(kMedkit) + Last("DialyCheckItem[2]/labNum")}; }},

        {"StrengthenWindow/btnStreng1",
         [&] {
             Tap("DialyCheckWindow/closeBtn");
             OpenStrengthening();
         },
         [&] {
             return Values{Gold(), Gun().stren_num};
         },
         [&] {
             return Values{Gold() - Number("StrengthenWindow/labUGold1"), Gun().stren_num + 1};
         }},
        {"StrengthenWindow/btnStreng2",
         {},
         [&] {
             return Values{Cash(), Gun().stren_num};
         },
         [&] {
             return Values{Cash() - Number("StrengthenWindow/labCash"), Player().level};
         }},

        {"UpStarWindow/btnOK",
         [&] {
             Back();
             Back();
             OpenStarUp();
         },
         [&] {
             return Values{Held(kStarCore), Gun().star};
         },
         [&] {
             return Values{Held(kStarCore) - Last("UpStarWindow/labmaterialNum"), Gun().star + 1};
         }},

        {"EquipPolishWindow/btnTrain",
         [&] {
             Back();
             Back();
             Visit("gongzuotai01");
         },
         [&] { return Values{Held(kPaste)}; },
         [&] { return Values{Held(kPaste) - Last("EquipPolishWindow/labUGold")}; }},
        {"EquipPolishWindow/btnCTrain",
         {},
         [&] { return Values{Cash()}; },
         [&] { return Values{Cash() - Number("EquipPolishWindow/labUCash")}; }},

        {"MaterialWindow/btnCompose",
         [&] {
             Back();
             Visit("jiazi01");
             Tap("EquipInfoPanel/btnEquip");
         },
         [&] {
             return Values{Gold(), Held(kScrapSteel), Held(kForgedSteel)};
         },
         [&] {
             return Values{Gold() - Number("MaterialWindow/gold/labGold"),
                           Held(kScrapSteel) - Last("MaterialWindow/goods/labNeedNum"), Held(kForgedSteel) + 1};
         }},
        // The sale of one of a stack.
        {"InPutNumWin/OkBtn",
         [&] {
             Tap("MaterialWindow/btnClose");
             Tap("EquipInfoPanel/btnParts");
         },
         [&] {
             return Values{Gold(), Held(kScrapSteel)};
         },
         [&] {
             return Values{Gold() + SalePrice(kScrapSteel), Held(kScrapSteel) - 1};
         }},

        {"UseDaoJuWin/btnBuy",
         [&] {
             Back();
             Visit("shubao01");
             Tap("BagBgWindow/btnUpLevel");
         },
         [&] {
             return Values{Cash(), Held(kManual)};
         },
         [&] {
             return Values{Cash() - Number("UseDaoJuWin/labPrice"), Held(kManual) + 1};
         }},
        {"UseDaoJuWin/btnOK", {}, [&] { return Values{Held(kManual)}; }, [&] { return Values{Held(kManual) - 1}; }},

        {"SkillWindow/btnUpgrd",
         [&] {
             Tap("UseDaoJuWin/closeBtn");
             Back();
             Visit("qiangba");
         },
         [&] { return Values{Gold()}; }, [&] { return Values{Gold() - Number("SkillWindow/txtNeedGold")}; }},
        {"SkillWindow/btnOneKeyUpgrade",
         {},
         [&] { return Values{Cash()}; },
         [&] { return Values{Cash() - Number("SkillWindow/txtNeedGold2")}; }},

        // The shop's three currencies.
        {"11/btnBuy",
         [&] {
             Back();
             Tap("HomeInfoWindow/btnShop");
         },
         [&] {
             return Values{Saved("honour"), Held(kDrawTicket)};
         },
         [&] {
             return Values{Saved("honour") - Number("11/labPrice"), Held(kDrawTicket) + 1};
         }},
        {"2/btnBuy", [&] { Tap("ShopWindow/btn1"); },
         [&] {
             return Values{Gold(), Held(kAmmoBox)};
         },
         [&] {
             return Values{Gold() - Number("2/labPrice"), Held(kAmmoBox) + 1};
         }},
        {"5/btnBuy", [&] { Tap("ShopWindow/btn3"); },
         [&] {
             return Values{Cash(), Held(kManual)};
         },
         [&] {
             return Values{Cash() - Number("5/labPrice"), Held(kManual) + 1};
         }},

        {"betOneBtn",
         [&] {
             Back();
             Visit("zuozi02");
             Tap("btnCash");
         },
         [&] {
             return Values{Cash(), Stacks()};
         },
         [&] {
             return Values{Cash() - Number("labGold1"), Stacks() + 1};
         },
         [&] { SkipTheReveal(); }},
        {"betMaterialBtn",
         {},
         [&] {
             return Values{Held(kMaterialTicket), Stacks()};
         },
         [&] {
             return Values{Held(kMaterialTicket) - 1, Stacks() + 1};
         },
         [&] { SkipTheReveal(); }},
        {"betTenBtn",
         [&] {
             Back();
             Visit("zuozi02");
             Tap("btnGold");
         },
         [&] {
             return Values{Gold(), Stacks()};
         },
         [&] {
             return Values{Gold() - Number("labGold2"), Stacks() + 10};
         },
         [&] {
             Await("goodsContent/WeaponItem[9]");
             Wait(1);
             TapAnywhere();
             Await("betTenBtn");
         }},

        {"btnPay",
         [&] {
             Back();
             Tap("HomeInfoWindow/btnRotary");
         },
         [&] {
             return Values{Cash(), Gold()};
         },
         [&] {
             return Values{Cash() - Number("labCash"), Gold() + kWheelPrize};
         },
         [&] { Await("GetGoodsWin", 15); }},
        // Pressed again as the wheel comes to rest and its prize is claimed.
        {"btnPay",
         [&] {
             Tap("btnPay");
             AwaitTheWheelAtRest();
         },
         [&] {
             return Values{Cash(), Gold()};
         },
         [&] {
             return Values{Cash(), Gold() + kWheelPrize};
         }},

        {"MailDetailWindow/btnGetGoods",
         [&] {
             Tap("DRotary/closeBtn");
             Tap("HomeInfoWindow/btnMail");
             Tap("btnRongYu");
             Tap("ListContent/" + Find("MailWindow/ListContent")->Child(0).name);
         },
         [&] { return Values{Gold()}; }, [&] { return Values{Gold() + 500}; }},
        {"MailWindow/btnGetAllGoods", {}, [&] { return Values{Cash()}; }, [&] { return Values{Cash() + 200}; }},

        {"TuJianGunItem_40100/btnAward",
         [&] {
             Tap("MailWindow/closeBtn");
             Visit("yifugui01");
         },
         [&] { return Values{Cash()}; }, [&] { return Values{Cash() + Number("TuJianGunItem_40100/labValue")}; }},

        // The strengthening above finished the first daily task and the first challenge.
        {"TaskItem/btnViewInfo",
         [&] {
             Back();
             Tap("HomeInfoWindow/btnTask");
         },
         [&] {
             return Values{Gold(), Held(kScrapSteel)};
         },
         [&] {
             return Values{Gold() + Number("TaskItem/award1/labValue"),
                           Held(kScrapSteel) + Number("TaskItem/award2/labValue")};
         }},
        {"TaskDetailWindow/btnOK",
         [&] {
             Tap("TaskWindow/btnChallenge");
             Tap("TaskItem");
         },
         [&] {
             return Values{Gold(), Held(kCanvas)};
         },
         [&] {
             return Values{Gold() + Number("TaskDetailWindow/award1/labValue"),
                           Held(kCanvas) + Number("TaskDetailWindow/award2/labValue")};
         }},

        // The hub's gifts for an advert.
        {"HomeInfoWindow/btnCoinAD", [&] { Back(); },
         [&] {
             return Values{Gold(), Love()};
         },
         [&] {
             return Values{Gold() + AdvertGift(kGoldGift), Love() + 1};
         }},
        {"HomeInfoWindow/btnCashAD",
         {},
         [&] {
             return Values{Cash(), Love()};
         },
         [&] {
             return Values{Cash() + AdvertGift(kCashGift), Love() + 1};
         }},

        {"FubenAwardItem[0]/btnAward",
         [&] {
             Visit("ditu01");
             Tap("city1");
             Tap("top/btnAward");
         },
         [&] {
             return Values{Gold(), Held(kBoots)};
         },
         [&] {
             return Values{Gold() + FirstStarAward().gold, Held(kBoots) + 1};
         }},

        {"DaoJuListItem[1]/btnBuy",
         [&] {
             Tap("FuBenAwardWindow/closeBtn");
             Tap("MapInfo/btnStart");
         },
         [&] {
             return Values{Gold(), Number("DaoJuListItem[1]/labNum")};
         },
         [&] {
             return Values{Gold() - Number("DaoJuListItem[1]/labPrice"), Number("DaoJuListItem[1]/labNum") + 1};
         }},

        // Standing still, the player dies soon.
        {"btnCash",
         [&] {
             Tap("Other/btnStart");
             Await("ControlPanelWindow");
             AwaitGone("SceneLoadingWnd");
             Await("ReLifePanel", 600);
         },
         [&] { return Values{Cash()}; }, [&] { return Values{Cash() - Number("btnCash/Label")}; },
         [&] { AwaitGone("ReLifePanel", 1); }},
        {"btnAD", [&] { Await("ReLifePanel", 600); }, [&] { return Values{Love()}; },
         [&] { return Values{Love() + 1}; }, [&] { AwaitGone("ReLifePanel", 8); }},
    };
}

TEST_P(PayingButtons, CostOnePriceHoweverPressedTwice) {
    support::StageSave({.level = 20,
                        .gold = 100'000,
                        .cash = 10'000,
                        .honour = 1000,
                        .items = {{kGun, 3, 1, true},
                                  {kStarCore, 1, 30},
                                  {kPaste, 1, 20},
                                  {kScrapSteel, 1, 20},
                                  {kManual, 1, 3},
                                  {kMaterialTicket, 1, 3}},
                        .clearedUpTo = 102,
                        .mailAwards = {"1|500", "2|100", "2|100"}});
    LocalDataManager::Instance().SaveFirstBet(1);
    MoveWallClock({2026, 3, 1, 12});
    GoHome();
    // Every sector of the wheel pays the same, so that the prize is known.
    for (const Shared<ItemVO>& prize : DropTable::Instance().GetDropVOById(kWheelPrizes)->items) {
        prize->type = DropType::DROP_TYPE1;
        prize->num = kWheelPrize;
    }

    const auto server = Make<CountingServer>();
    Socket<LocalServer>::Plug(server);
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.button);
        if (row.reach) row.reach();
        const Values once = row.once();
        ASSERT_NE(once, row.now()) << "one press pays nothing";
        server->asked.clear();
        PressTwice(row.button, GetParam().presses);
        if (row.after) row.after();
        Settle();
        EXPECT_EQ(row.now(), once);
        for (const auto& [cmd, times] : server->asked)
            EXPECT_EQ(times, 1) << "one press, one request, but command " << cmd << " went again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timings, PayingButtons,
    testing::Values(Timing{"TwoFingersAtOnce", {.firstUp = 1, .secondDown = 0, .secondUp = 1}},
                    Timing{"TwoFingersAFrameApart", {.firstUp = 2, .secondDown = 1, .secondUp = 3}},
                    Timing{"SecondPressAsTheFirstLifts", {.firstUp = 1, .secondDown = 1, .secondUp = 2}},
                    Timing{"SecondPressAFrameLater", {.firstUp = 1, .secondDown = 2, .secondUp = 3}},
                    // Before the player can have seen what the first did.
                    Timing{"SecondPress40msLater", {.firstUp = 1, .secondDown = 3, .secondUp = 4}},
                    Timing{"SecondPress120msLater", {.firstUp = 1, .secondDown = 7, .secondUp = 8}}),
    [](const testing::TestParamInfo<Timing>& info) { return info.param.name; });

}  // namespace
}  // namespace nightreap
