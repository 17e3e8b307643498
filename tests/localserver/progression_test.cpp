/*
 * Tests whole play sessions instead of single commands. The first suite walks a new player through
 * the features by way of the client's queue, and compares what the client's managers hold before
 * and after a restart. The second fires random commands straight at the local server and, after
 * each one, checks that the game's bag matches the save and that amounts and ids stay within their
 * rules. In both, the state is recorded before the restart it is compared across, so a change that
 * never reached the save shows up as a difference.
 */
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/server_fixture.hpp"
#include "net/net_manager.hpp"

namespace nightreap::localserver {
namespace {

// The fixture starts without a role, so the test has to create one before it can use any feature.
class Progression : public NoRoleTest {
protected:
    /// Through the queue and the reader. Only a reply that is no refusal is delivered.
    Shared<BaseCommand> Send(uint16_t cmd, const Shared<BaseCommand>& request) {
        const auto reply = game->Ask(cmd, request);
        // With no reply there is nothing for the callers to dereference. The tips on the screen
        // usually tell why a request was refused, so they go into the error.
        if (!reply) throw Error("Command {} was not answered; tips: {}", cmd, testing::PrintToString(game->hud->tips));
        return reply;
    }
    // The bought item leads the reply's list, and at() throws if the list is empty.
    int Buy(int offer) { return Send(BUY_SHOP_GOODS, Make<CCMD15019>(0, offer))->goodsList.at(0)->id; }

    /// What the client's managers hold of the player.
    static std::map<std::string, int> ClientState() {
        const auto player = RoleManager::Instance().roleBaseInfo();
        std::map<std::string, int> state = {{"level", player->level},
                                            {"exp", player->exp},
                                            {"gold", player->gold},
                                            {"cash", player->cash},
                                            {"energy", player->energy}};
        for (const auto& [id, item] : GoodsListManage::Instance().GoodsList) {
            // The client may keep an entry for a used-up item that is gone after a restart.
            // Leaving out empty ones keeps the two states comparable.
            if (item->num > 0) {
                // Location and star are part of the key, so a moved or upgraded item shows up as a
                // different entry.
                state[fmt::format("item {} at {}, star {}", id, item->location, item->star)] = item->num;
            }
        }
        for (const auto& [id, skill] : SkillManager::Instance().PlayerSkillList) {
            state[fmt::format("skill {}", id)] = skill->status;
        }
        return state;
    }
};

TEST_F(Progression, FromAnEmptyFolderThroughEveryFeatureAndARestart) {
    game->StartGame();
    // Entering a map is only paid for here; no level is loaded.
    NetManager::Instance().OnReceiveServerData.RemoveAllOf(SceneManager::Instance());
    EXPECT_EQ(Send(GET_ACCOUNT, Make<CCMD90000>("device")).As<SCMD90000>()->accountKey, "device");
    EXPECT_FALSE(Send(LOGIN, Make<CCMD10000>())->playerInfo);
    Send(CREATE_ROLE, Role());
    EXPECT_EQ(Send(LOGIN, Make<CCMD10000>())->playerInfo->gold, 1000);
    for (const int map : {101, 102}) {
        EXPECT_EQ(Send(ENTER_SCENE, Make<CCMD12005>(1, map, 1)).As<SCMD12005>()->dropList.size(), 40U);
        Send(SUBMIT_FLIGTH_RESULT, Result(map, 1, "1|4"));
    }
    EXPECT_EQ(ClientState()["level"], 2);
    EXPECT_EQ(ClientState()["skill 1"], 1) << "unlocked by the level-up";

    const int gun = Buy(kRifleOffer);
    // The displaced starting gun is remembered here because it is decomposed for scrap further
    // down.
    const int oldGun = Send(EQUITMENT_GOODS, Make<CCMD15030>(gun, 1)).As<SCMD15030>()->c_oldId;
    Send(WEAPON_PARTS, Make<CCMD15301>(gun, Buy(kStockOffer), 0, 1));
    Send(GOODS_STREN, Make<CCMD15062>(gun, 0));
    Send(GOODS_WASH, Make<CCMD15130>(gun, 1));
    Send(GOODS_WASH, Make<CCMD15130>(gun, 3));
    // Entry 0 is the consumed gun and entry 1 the material. That scrap is composed into the alloy
    // the star upgrade needs, so these steps depend on their order.
    const int scrap = Send(SALE_DECOM_GOODS, Make<CCMD15306>(2, std::vector{oldGun}))->goodsList.at(1)->id;
    Send(COMPOSE_GOODS, Make<CCMD15307>(scrap, 1));
    Send(UP_EQUIP_STAR, Make<CCMD15020>(gun));
    Send(SALE_DECOM_GOODS, Make<CCMD15306>(1, std::vector{scrap}, std::vector{2}));
    Send(BET_GOODS, Make<CCMD15300>(0, 1, 0));
    Send(DIALY_CHECK_IN, Make<CCMD61000>("3_1", "0"));
    Send(GET_TASK_AWARD, Make<CCMD15608>(Task(kFirstFight).Int("id")));
    Send(MAIL_GET_GOODS, Make<CCMD61001>(PostMail("300|2|1")));
    // The terms follow the order of play: two map rewards, rifle, stock, strengthening, composing,
    // two scraps sold, a draw, the check-in and the task award. They leave 895 gold.
    EXPECT_EQ(ClientState()["gold"], 1000 + 109 + 110 - 200 - 3 - 50 - 100 + 4 - 50 + 50 + 25);

    // The client's state is taken before the login. A login sends the full state and would cover
    // up anything an earlier reply had left out.
    const auto seen = ClientState();
    const Json login = Login();
    Restart();
    EXPECT_EQ(Login().Write(), login.Write());
    EXPECT_EQ(ClientState(), seen) << "the replies had told the client everything";
}

class RandomPlay : public LocalServerTest {
protected:
    // The added 1 makes the upper end possible too, since Range stops short of it.
    static int Any(int from, int to) { return engine::Random::Range(from, to + 1); }
    static int AnyRow(std::string_view table) {
        // About one call in 21 returns 9999 instead of picking a row, as does a call on a null
        // table. The null test comes first because there is no row to pick there.
        return M(table).IsNull() || Any(0, 20) == 0 ? 9999 : M(table).At(Any(0, M(table).Count() - 1)).Int("id");
    }
    static int AnyItem() { return AnyRow("goods"); }

    // Picks one of 20 equally likely cases, with selling and decomposing taking two of them. Many
    // ranges reach past what is valid, such as holes -1 and 4 or a count of -2, so refusals are
    // part of the run and the replies are ignored.
    static void Step() {
        switch (Any(0, 19)) {
            case 0: Ask<CCMD12005>(ENTER_SCENE, 1, Any(101, 103), Any(1, 3)); break;
            case 1: Ask(SUBMIT_FLIGTH_RESULT, Result(Any(101, 103), Any(1, 3), "1|2|3|4")); break;
            case 2: Ask<CCMD15019>(BUY_SHOP_GOODS, Any(0, 2), Any(1, 7)); break;
            case 3: Ask<CCMD15030>(EQUITMENT_GOODS, AnyItem(), Any(1, 2)); break;
            case 4: Ask<CCMD15301>(WEAPON_PARTS, AnyItem(), AnyItem(), Any(-1, 4), Any(1, 2)); break;
            case 5: Ask<CCMD15062>(GOODS_STREN, AnyItem(), Any(0, 1)); break;
            case 6: Ask<CCMD15130>(GOODS_WASH, AnyItem(), Any(0, 3)); break;
            case 7: Ask<CCMD15020>(UP_EQUIP_STAR, AnyItem()); break;
            case 8:
            case 9:
                // Both ids are picked independently, so the same item can be listed twice.
                Ask<CCMD15306>(SALE_DECOM_GOODS, Any(1, 2), std::vector{AnyItem(), AnyItem()},
                               std::vector{Any(-2, 5), 1});
                break;
            case 10: Ask<CCMD15307>(COMPOSE_GOODS, AnyItem(), Any(-1, 3)); break;
            case 11: Ask<CCMD15300>(BET_GOODS, Any(0, 3), Any(1, 2), Any(0, 1)); break;
            case 12: Ask<CCMD15303>(Any(0, 1) == 0 ? BUY_SKILL : UPDATE_SKILL, Any(1, 6), Any(0, 3)); break;
            case 13: Ask<CCMD15608>(GET_TASK_AWARD, AnyRow("player_task")); break;
            case 14: Ask<CCMD61001>(MAIL_GET_GOODS, Any(0, 1) == 0 ? -1 : AnyRow("mail")); break;
            case 15:
                // The month comes from the simulated clock, so the key follows the time jumps made
                // by the default case.
                Ask<CCMD61000>(DIALY_CHECK_IN, fmt::format("{}_{}", engine::WallClock::Now().month, Any(1, 5)));
                break;
            case 16: Ask<CCMD15030>(USE_DAOJU, AnyItem(), Any(-1, 2)); break;
            case 17: Ask<CCMD30005>(GET_BOX_AWARD, std::to_string(AnyRow("player_fuben2"))); break;
            case 18: Ask<CCMD30007>(GET_LIBAO, Any(1, 3)); break;
            // Moves the clock forward by up to 40,000 seconds, about 11 hours, and never back, so
            // days pass during a run.
            default: engine::WallClock::Simulate(engine::WallClock::UnixSeconds() + Any(0, 40'000));
        }
    }

    /// The items of the game's bag, or of the save as a restart reads it.
    static std::map<int, std::string> Bag(bool ofTheSave) {
        std::map<int, std::string> bag;
        // Both sources go through the same formatter, and the map sorts by id, so neither number
        // types nor row order can cause a difference.
        const auto add = [&](int id, int goodsId, int location, int num, int star) {
            bag[id] = fmt::format("{} at {}, {} of star {}", goodsId, location, num, star);
        };
        if (!ofTheSave) {
            for (const auto& [id, item] : GoodsListManage::Instance().GoodsList) {
                add(id, item->goods_id, item->location, item->num, item->star);
            }
            return bag;
        }
        for (const Row& row : GoodsModel::GetPlayerGoods()) {
            add(row.Int("id"), row.Int("goods_id"), row.Int("location"), row.Real("num"), row.Int("star"));
        }
        return bag;
    }

    // An ASSERT only leaves this function, not the test. The caller therefore has to check for
    // fatal failures itself to stop at the first bad command.
    static void ExpectSound() {
        ASSERT_EQ(Bag(false), Bag(true)) << "the game holds what the save holds";
        for (const char* field : {"gold", "cash", "honour", "energy", "exp"}) ASSERT_GE(Held(field), 0) << field;
        for (const Row& item : M("goods")) ASSERT_GE(item.Real("num"), 0) << item.ToJson();
        for (const char* table : {"goods", "mail", "player_task", "player_fuben2"}) {
            std::set<int> ids;
            for (const Row& row : M(table)) {
                ASSERT_TRUE(ids.insert(row.Int("id")).second) << table;
                // New ids are handed out from this counter. A row above it could later share its
                // id with a new one.
                ASSERT_LE(row.Int("id"), M("autoId").record().Int(table)) << table;
            }
        }
    }

    void Play(int commands) {
        Player().Set("cell_num", 60);
        for (int command = 1; command <= commands; ++command) {
            Step();
            ASSERT_NO_FATAL_FAILURE(ExpectSound()) << "after command " << command;
            // Only a 0 out of 0 to 100 goes on to the restart, so 1500 commands see about 15 of
            // them.
            if (Any(0, 100) > 0) continue;
            const auto state = AllTables();
            Restart();
            ASSERT_EQ(AllTables(), state) << "after command " << command;
            // The rolls from here on depend only on the command number, not on how many were drawn
            // before.
            engine::Random::Seed(command);
            // The login follows the comparison, so whatever it changes does not count as a loss in
            // the save.
            Login();
        }
        // The small world lacks the upgrade rows of most goods.
        EXPECT_THAT(support::TakeErrors(), testing::Each(HasSubstr(" no row ")));
    }
};

TEST_F(RandomPlay, KeepsTheSaveSound) { Play(1500); }

using LongRandomPlay = RandomPlay;

// The alias gives the long run a suite name of its own, so a test filter can pick it or leave it
// out.
TEST_F(LongRandomPlay, KeepsTheSaveSound) { Play(20'000); }

}  // namespace
}  // namespace nightreap::localserver
