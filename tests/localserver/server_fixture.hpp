#pragma once

#include <gmock/gmock.h>

#include "localserver/base_modle.hpp"
#include "localserver/local_manager.hpp"
#include "localserver/small_world.hpp"
#include "net/commands/account_commands.hpp"
#include "net/commands/award_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/commands/shop_commands.hpp"
#include "net/commands/skill_commands.hpp"
#include "net/net_work_cmd.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"

namespace nightreap::localserver {

using namespace NetWorkCMD;
using namespace small_world;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The local server over the small world's tables, with an empty data folder.
class NoRoleTest : public testing::Test {
protected:
    NoRoleTest() { Start(); }

    void Start(void (*loadTables)() = small_world::Load);
    /// Quits and starts again on the same files.
    void Restart();

    /// Has the server answer at once. The reply also goes through the client's reader, which must accept it.
    static Json Ask(int cmd, const Shared<BaseCommand>& request = {});
    template <class Request, class... Fields>
    static Json Ask(int cmd, Fields... fields) {
        return Ask(cmd, Make<Request>(fields...));
    }
    static Json Login() { return Ask<CCMD10000>(LOGIN); }
    static Shared<CCMD10003> Role(const std::string& name = "Ada");
    static Shared<CCMD15305> Result(int mapId, int difficulty = 1, const std::string& picked = {});
    /// Enters a map, with energy to spare, and wins it.
    static Json Win(int mapId, int difficulty = 1, const std::string& picked = {});

    /// Expects the command to change no table, and to answer only that error, or nothing when none is given.
    static void ExpectRefusal(std::string_view error, int cmd, const Shared<BaseCommand>& request);

    static const Row& Player() { return M("player").record(); }
    static int Held(std::string_view field) { return Player().Real(field); }
    static int Bonus(std::string_view stat);
    static void SetLevel(int level);
    static void FillBackpack(int freeCells = 0);
    /// Answers the id of the last row.
    static int Give(int goodsId, int star = 1, int num = 1, int skillId = 0);
    static Row Item(int id) { return BaseModle::getPlayerGoodsInfo(id).value(); }
    static int Count(int goodsId);
    static Row Task(int taskId) { return M("player_task").where({{"task_id", taskId}}).find().value(); }
    static int PostMail(const std::string& award);

    /// One member of every row of a list in a reply.
    static std::vector<int> Column(const Json& reply, std::string_view list, std::string_view member);
    /// The text of every table of the player's progress.
    static std::map<std::string, std::string> AllTables();
    static std::string PathOf(std::string_view table);

    Shared<support::RunningGame> game;
};

/// The same with a new role that is logged in. It wields row 1, a rifle, and has 10 scrap and a manual.
class LocalServerTest : public NoRoleTest {
protected:
    static constexpr int kWielded = 1, kScrapRow = 2, kManualRow = 3;

    LocalServerTest() {
        Ask(CREATE_ROLE, Role());
        Login();
    }
};

}  // namespace nightreap::localserver
