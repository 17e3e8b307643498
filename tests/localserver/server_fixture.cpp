/*
 * Drives the local server by direct calls: a command goes in, its reply passes through the
 * client's reader, and the helpers read or change the rows behind it. Start brings up the table
 * store, then the content tables, then the game, and plugs the server in last; Restart drops the
 * game and goes through the same steps on the files already written. Most helpers work on the
 * player's single record, so a role has to exist before they are called.
 */
#include "localserver/server_fixture.hpp"

#include "framework/store/db_manager.hpp"
#include "game/base/records/social_records.hpp"
#include "localserver/rules/player_stats.hpp"
#include "localserver/tables/table_file.hpp"
#include "net/net_manager.hpp"

namespace nightreap::localserver {

void NoRoleTest::Start(void (*loadTables)()) {
    Loomkit::DBManager::Instance().Start();
    loadTables();
    game = Make<support::RunningGame>();
    LocalManager::Plug();
}

// The game is released before the engine restarts beneath it. Start runs with its default
// argument, so the small world's tables come back even if an earlier Start was given others.
void NoRoleTest::Restart() {
    game = nullptr;
    support::RestartEngine();
    Start();
}

// A command that the server answers with no text gives an empty object and skips the client's
// reader, so callers can look up members without a check.
Json NoRoleTest::Ask(int cmd, const Shared<BaseCommand>& request) {
    const std::string text = LocalManager::Instance().HandleCMD(cmd, request);
    if (text.empty()) return Json::Object();
    NetManager::Instance().ParseNetData(cmd, text, true);
    return Json::Parse(text);
}

Shared<CCMD10003> NoRoleTest::Role(const std::string& name) {
    const auto role = Make<CCMD10003>();
    role->career = role->sex = 1;
    role->nickName = name;
    return role;
}

Shared<CCMD15305> NoRoleTest::Result(int mapId, int difficulty, const std::string& picked) {
    const auto result = Make<CCMD15305>();
    // Ordinary map ids carry their city in the hundreds, so 203 / 100 gives city 2. Ids above 900
    // belong to the limited city, whose id does not follow from them.
    result->cityId = mapId > 900 ? LIMIT_FUBEN_CITYID : mapId / 100;
    result->mapId = mapId;
    result->level = difficulty;
    result->star = 3;
    result->score = 500;
    result->goods_str = picked;
    return result;
}

Json NoRoleTest::Win(int mapId, int difficulty, const std::string& picked) {
    const auto result = Result(mapId, difficulty, picked);
    // Energy is refilled before each fight, so a test can win many maps in a row without running
    // out.
    Player().SetReal("energy", Player().Int("max_energy"));
    Ask<CCMD12005>(ENTER_SCENE, result->cityId, mapId, difficulty);
    return Ask(SUBMIT_FLIGTH_RESULT, result);
}

// An empty error expects "{}", which is also what Ask gives for no reply.
void NoRoleTest::ExpectRefusal(std::string_view error, int cmd, const Shared<BaseCommand>& request) {
    SCOPED_TRACE(fmt::format("command {}, expecting \"{}\"", cmd, error));
    const auto before = AllTables();
    EXPECT_EQ(Ask(cmd, request).Write(), error.empty() ? "{}" : Json::Object({{"error", error}}).Write());
    EXPECT_EQ(AllTables(), before);
}

// The player's RAND_NUM_NAME number is subtracted from the attribute to get the plain value.
int NoRoleTest::Bonus(std::string_view stat) {
    return M("player_attribute").record().Int(stat) - Player().Int(RAND_NUM_NAME);
}

void NoRoleTest::SetLevel(int level) {
    Player().SetReal("level", level);
    Player().Set("exp_lim", LevelRow(level).exp);
    Login();
}

// Adds grips until freeCells + 1 cells are no longer free. A backpack that is already fuller than
// that stays as it is.
void NoRoleTest::FillBackpack(int freeCells) {
    while (BaseModle().CheckPlayerBackPack(freeCells + 1)) Give(kGrip);
}

int NoRoleTest::Give(int goodsId, int star, int num, int skillId) {
    return BaseModle::give_goods(fmt::format("{}|{}", goodsId, star), C("IN_BACKPACK"), num, skillId);
}

// Adds up the stacks, not the rows: stacks of 10 and 5 count as 15.
int NoRoleTest::Count(int goodsId) {
    int count = 0;
    for (const Row& row : M("goods").where({{"goods_id", goodsId}}).select()) count += row.Real("num");
    return count;
}

int NoRoleTest::PostMail(const std::string& award) {
    MailVO mail{.id = 9000, .type = MAIL_TYPE_SYS, .award = award, .state = MAIL_NEW};
    LocalManager::Instance().MakeLocalMail(mail);
    return mail.id;
}

std::vector<int> NoRoleTest::Column(const Json& reply, std::string_view list, std::string_view member) {
    std::vector<int> values;
    for (const Json& row : reply.Get(list).Items()) values.push_back(row[member].ToInt());
    return values;
}

// ExpectRefusal compares this snapshot, so a change in a table that is not listed here goes
// unnoticed.
std::map<std::string, std::string> NoRoleTest::AllTables() {
    std::map<std::string, std::string> texts;
    for (const char* name : {"player",
                             "player_attribute",
                             "goods",
                             "goods_attribute",
                             "skill",
                             "player_tujian",
                             "nr_user",
                             "pnewstep",
                             "player_task",
                             "shop_limit",
                             "mail",
                             "pay_total",
                             "player_map",
                             "player_fuben",
                             "player_fuben2",
                             "player_fuben_award",
                             "player_dialycheck",
                             "temp_object",
                             "revisedgoods",
                             "autoId"}) {
        texts[name] = M(name).ToJson();
    }
    return texts;
}

std::string NoRoleTest::PathOf(std::string_view table) {
    return TablePath(Loomkit::DBManager::Instance().DBFolder(), table);
}

}  // namespace nightreap::localserver
