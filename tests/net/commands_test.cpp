/*
 * Checks the network commands in both directions without a server. Requests are built with
 * distinct values and compared, field by field and in order, with the text they write. Replies are
 * parsed from JSON by the class that the command table makes for their number, so a wrong entry in
 * the table fails here as well as a wrong key. The last test goes through the whole table to find
 * the commands whose replies cannot do without some key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/text.hpp"
#include "net/command_table.hpp"
#include "net/commands/account_commands.hpp"
#include "net/commands/arena_commands.hpp"
#include "net/commands/award_commands.hpp"
#include "net/commands/chat_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/commands/shop_commands.hpp"
#include "net/commands/skill_commands.hpp"
#include "net/commands/social_commands.hpp"
#include "support/sample_sections.hpp"

namespace nightreap {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::FieldsAre;

// Joins the fields in the order in which the request gives them, so a changed order fails a
// comparison too. The values are shown before any form encoding: "8|9" stays as it is.
std::string Written(const BaseCommand& request) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : request.paramData()) fields.push_back(name + "=" + value);
    return engine::Join(fields, " ");
}

/// Reads a text with the class of each of these numbers, which must be `Reply`.
template <class Reply>
Reply Read(std::initializer_list<int> numbers, const std::string& text) {
    // Each number gets a new object, so nothing read for one carries over to the next. The object
    // of the last number is returned; the earlier ones prove that their class fits and can read
    // the text.
    Shared<BaseCommand> reply;
    for (const int cmd : numbers) {
        reply = CommandInfoOf(cmd).makeReply();
        // `typeid` gives the class of the object itself when applied to a reference to a
        // polymorphic base; applied to the handle, it would name the handle's type.
        const BaseCommand& made = *reply;
        EXPECT_EQ(typeid(made), typeid(Reply)) << cmd;
        reply->PaseData(Json::Parse(text));
    }
    return *reply.As<Reply>();
}

// The members go in right after the player's object, so they must bring their own comma:
// `,"id":88` gives `{"userinfo":{...},"id":88}`. An empty text adds nothing.
std::string WithUserInfo(const std::string& members) {
    return fmt::format(R"({{"userinfo":{}{}}})", support::SamplePlayer().Write(), members);
}

TEST(Commands, RequestsWriteTheirFieldsInOrder) {
    CCMD10003 role;
    // `hair` is set although the expected text has no field for it, which shows that it is not
    // sent.
    std::tie(role.accid, role.accname, role.serverSN, role.realm, role.career, role.sex, role.nickName, role.hair) =
        std::tuple(1, "acc", 2, 3, 4, 5, "Ash", 6);
    CCMD15305 fight;
    // Gold and cash are left out here, and the request writes them as 0.
    std::tie(fight.cityId, fight.mapId, fight.areaId, fight.score, fight.star, fight.level, fight.monster_num,
             fight.goods_str) = std::tuple(1, 2, 3, 4, 5, 6, 7, "8|9");
    const auto player = [](int id) { return Make<FriendVO>(FriendVO{.player_id = id}); };

    // The order of the constructor's arguments is not always that of the fields: CCMD15069(1, 2,
    // 3) writes the third, "type=3", before the second, "hour=2". Lists are joined by "|", and an
    // empty list still writes its field. A byte that is not UTF-8 becomes U+FFFD. CCMD30011 and
    // CCMD30012 take arguments but write no field.
    const std::pair<std::string, const char*> cases[] = {
        {Written(CCMD90000("d")), "idfa=d"},
        {Written(CCMD10000("k", 1)), "accountkey=k sn=1"},
        {Written(role), "accid=1 accname=acc sn=2 realm=3 career=4 sex=5 name=Ash"},
        {Written(CCMD12005(1, 2, 3)), "cityid=1 mapid=2 model=3"},
        {Written(CCMD12005(1, 2, 3, 7)), "cityid=1 mapid=2 model=3 uid=7"},
        {Written(CCMD13001(1)), "a_state=1"},
        {Written(CCMD20001(1)), "v=1"},
        {Written(CCMD30001("8")), "step=8"},
        {Written(CCMD30008("a", "b\xff")), "ac=a ap=b\uFFFD"},
        {Written(CCMD15010(4)), "location=4"},
        {Written(CCMD15018()), "uid=0"},
        {Written(CCMD15019(1, 2)), "type=1 id=2"},
        {Written(CCMD15020(1)), "gid=1"},
        {Written(CCMD15029(1)), "gid=1"},
        {Written(CCMD15030(1, 2)), "gid=1 type=2"},
        {Written(CCMD15062(1, 2)), "gid=1 type=2"},
        {Written(CCMD15069(1, 2, 3)), "gid=1 type=3 hour=2"},
        {Written(CCMD15130(1, 2)), "gid=1 type=2"},
        {Written(CCMD15300(1, 2, 3)), "type=1 num=2 cost=3"},
        {Written(CCMD15301(1, 2, 3, 4)), "gid=1 pid=2 hn=3 type=4"},
        {Written(CCMD15302({5, 6, 7})), "gids=5|6|7"},
        {Written(CCMD15303(1, 2)), "sid=1 type=2"},
        {Written(CCMD15304(100)), "sid=100"},
        {Written(CCMD15306(1, {11, 12}, {1, 3})), "type=1 goods=11|12 num=1|3"},
        {Written(CCMD15306(2)), "type=2 goods= num="},
        {Written(CCMD15307(1)), "gid=1 num=0"},
        {Written(CCMD30002(1)), "gid=1"},
        {Written(CCMD30011(1, 2)), ""},
        {Written(CCMD30012(1, 2)), ""},
        {Written(CCMD15500(1, 2)), "type=1 id=2"},
        {Written(CCMD15501(1, "m", "g")), "type=1 sgi=g message=m"},
        {Written(CCMD15600(3)), "type=3"},
        {Written(CCMD15601("k")), "keyword=k"},
        {Written(CCMD15602(1)), "uid=1"},
        {Written(CCMD15603(1, 2)), "type=1 uid=2"},
        {Written(CCMD15604(1)), "uid=1"},
        {Written(CCMD15605(1)), "uid=1"},
        {Written(CCMD15606(1, 2)), "uid=1 type=2"},
        {Written(CCMD30015({player(3), player(9)})), "fids=3|9"},
        {Written(fight), "cityId=1 mapId=2 areaId=3 gold=0 cash=0 score=4 star=5 level=6 smn=7 goods=8|9"},
        {Written(CCMD15608(1)), "tid=1"},
        {Written(CCMD15609({4, 7, 9})), "tid=4|7|9"},
        {Written(CCMD30003(1, 2)), "cityid=1 star=2"},
        {Written(CCMD30004(1)), "goodsid=1"},
        {Written(CCMD30005("c")), "code=c price=0"},
        {Written(CCMD30007(1)), "id=1"},
        {Written(CCMD30010("1|2")), "goods=1|2"},
        {Written(CCMD49002(1, 2)), "uid=1 fid=2"},
        {Written(CCMD49004("88|1")), "result=88|1"},
        {Written(CCMD59003("7|12|40")), "result=7|12|40"},
        {Written(CCMD61000("301", "1")), "id=301 isDouble=1"},
        {Written(CCMD61001(-1)), "id=-1"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Commands, AccountReplies) {
    // Numbers and texts stand in for each other: "sn" comes as the text "2" and is read as 2,
    // "accname" comes as the number 3 and is read as "3".
    const auto account = Read<SCMD90000>({9000}, R"({"accid":1,"sn":"2","accname":3,"accountkey":"k"})");
    EXPECT_EQ(std::tie(account.id, account.serverSn, account.accname, account.accountKey), std::tuple(1, 2, "3", "k"));

    // The return type keeps just the role's part of the reply, whose members FieldsAre can take
    // apart.
    const auto role = [](const char* level) -> SCMDRoleList {
        return Read<SCMD10003>(
            {10003},
            fmt::format(R"({{"id":12,"status":1,"realm":2,"career":3,"sex":4,"lv":{},"nickname":"Ash"}})", level));
    };
    EXPECT_THAT(role("5"), FieldsAre(12, 1, 2, 3, 4, 5, "Ash"));
    // A level sent as text marks the role as unusable: the id becomes 0, and level and name stay
    // empty, while the four values from status to sex are still read.
    EXPECT_THAT(role(R"("5")"), FieldsAre(0, 1, 2, 3, 4, 0, ""));

    const auto version =
        Read<SCMD20001>({20001}, R"({"homeurl":"h","version":{"version_id":1,"isappstore":2,"updateURL":"u",
        "file":[{"resource_id":3,"resource_type":"t","resource_name":"n","resource_path":"p"}]}})");
    EXPECT_EQ(version.homeurl, "h");
    EXPECT_THAT(*version.versionVO, FieldsAre(1, 2, "u", testing::SizeIs(1)));
    EXPECT_THAT(*version.versionVO->fileList.at(0), FieldsAre(3, "t", "n", "p"));

    // The reply lists no recommended servers, yet `recom_list` has the same server as `all_list`.
    // The last field repeats the id where the reply gives no other value: 1 for the first server,
    // 3 for the last one used.
    const auto servers = Read<SCMD60002>({60002}, R"({"all":[{"id":1,"state":2}],"last":{"id":3,"state":4}})");
    EXPECT_THAT(*servers.all_list.at(0), FieldsAre(1, "", 0, 2, 0, 1));
    EXPECT_THAT(*servers.recom_list.at(0), FieldsAre(1, "", 0, 2, 0, 1));
    EXPECT_THAT(*servers.last_server, FieldsAre(3, "", 0, 4, 0, 3));
}

TEST(Commands, FightReplies) {
    // Drops come as numbers or as texts with blanks around them, so `[4," 5 "]` is read as 4 and
    // 5. Items that are null become an empty text.
    const std::string text = R"({"result":1,"sceneid":101,"revivecost":25,"drop":[4," 5 "],
        "tdrop":[{"code":"t","drop_id":6,"items":"7|8"}],"odrop":[{"code":"o","drop_id":9,"items":null}]})";
    const auto entry = Read<SCMD12005>({12005}, text);
    EXPECT_EQ(std::tie(entry.result, entry.sceneid, entry.reviveCost), std::tuple(1, 101, 25));
    EXPECT_FALSE(entry.userInfo);
    // The reply to a scene entry carries the same drops as command 30009 sends by itself; the loop
    // holds both to the same result.
    for (const SCMD30009& drops : {SCMD30009(entry), Read<SCMD30009>({30009}, text)}) {
        EXPECT_THAT(drops.dropList, ElementsAre(4, 5));
        EXPECT_THAT(*drops.tdropList.at(0), FieldsAre("t", 6, "7|8"));
        EXPECT_THAT(*drops.overDropList.at(0), FieldsAre("o", 9, ""));
    }
    EXPECT_EQ(Read<SCMD20004>({20004}, text).reviveCost, 25);
    EXPECT_EQ(Read<SCMD30010>({30010}, R"({"gold":3})").gold, 3);

    const auto paid =
        Read<SCMD15305>({15305}, R"({"gold":1,"cash":2,"exp":3,"score":4,"star":5,"old_level":6,"new_level":7,
        "old_energy":8,"new_energy":9})");
    // The nine values run from 1 to 9 in the order of the keys, so two members swapped by mistake
    // show up at once.
    EXPECT_THAT((std::array{paid.gold, paid.cash, paid.exp, paid.score, paid.star, paid.old_level, paid.new_level,
                            paid.old_energy, paid.new_energy}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(Commands, ItemReplies) {
    // One text serves all the classes below. Each takes the keys it knows and passes over the
    // others, and since the values differ, a member filled from the wrong key is noticed.
    const std::string text = R"({"type":1,"id":2,"oldId":3,"result":4,"state":5,"exp":6,"oldlevel":7,"newlevel":8})";
    EXPECT_EQ(Read<SCMD15010>({15010, 15020, 15130, 15300, 15301, 15302, 15303, 15304, 15307, 30016}, text).type, 1);
    EXPECT_EQ(Read<SCMD15062>({15062}, text).result, 4);
    const auto worn = Read<SCMD15030>({15030}, text);
    EXPECT_EQ(std::tie(worn.a_type, worn.b_id, worn.c_oldId), std::tuple(1, 2, 3));
    const auto trained = Read<SCMD15069>({15069}, text);
    EXPECT_EQ(std::tie(trained.state, trained.exp, trained.oldlevel, trained.newlevel), std::tuple(5, 6, 7, 8));
    const auto trial = Read<SCMD30011>({30011}, text);
    // The new weapon comes from "id" and the old one from "oldId".
    EXPECT_EQ(std::tie(trial.newWeaponId, trial.oldWeaponId), std::tuple(2, 3));

    // Entries with the same id are added up: 2 and 3 of item 9 give 5. For item 8 the sum 1 +
    // 2147483647 does not fit an int and is held at 2147483647 instead of wrapping to a negative
    // count.
    const auto decomposed = Read<SCMD15307>(
        {15306}, R"({"material":[{"id":9,"num":2},{"id":9,"num":3},{"id":8,"num":1},{"id":8,"num":2147483647}]})");
    EXPECT_THAT(*decomposed.materialDic.At(9), FieldsAre(9, 5));
    EXPECT_THAT(*decomposed.materialDic.At(8), FieldsAre(8, 2147483647)) << "a count stops at the top";
    EXPECT_EQ(Read<SCMD30002>({30002}, Json::Object({{"sgoods", support::SampleGoods(3)}}).Write()).goodsInfo->num,
              support::SampleValue("num"));

    // Read by hand, not through `Read`: the table makes a plain BaseCommand for number 30012, as
    // the test of replies without keys of their own confirms.
    SCMD30012 offer;
    offer.PaseData(Json::Parse(R"({"goods_id":1,"parts":[{"goods_id":2}],"skills":[{"skill_id":3}]})"));
    EXPECT_EQ(std::tie(offer.goods_id, offer.partList, offer.skillIdList),
              std::tuple(1, std::vector{2}, std::vector{3}));
}

TEST(Commands, SocialReplies) {
    const auto chat = Read<SCMD15500>(
        {15500, 15501},
        R"({"chat":[{"id":1,"player_id":2,"vip":3,"nickname":"A","type":4,"text":"Hi","time":4102444800,"goodsinfo":"6|7"}]})");
    EXPECT_THAT(*chat.messageList.at(0), FieldsAre(1, 2, 3, "A", 4, "Hi", 4102444800, "6|7")) << "a time after 2038";

    // The values of this row differ, so the results tell from which key each list takes its player
    // and its score.
    const std::string row =
        R"([{"id":1,"player_id":2,"vip":3,"nickname":"A","sex":4,"level":5,"arena_score":6,"fscore":7}])";
    // Here the player's id comes from "id", and "sex" is not taken over: its place stays 0
    // although the row says 4.
    const auto users =
        Read<SCMD15600>({15600, 15601, 15602, 15603, 15604, 15605, 30013}, R"({"type":3,"user":)" + row + "}");
    EXPECT_EQ(users.type, 3);
    EXPECT_THAT(*users.userList.at(0), FieldsAre(0, 1, 3, "A", 0, 5, 6, 0, 0, 0));
    // Command 30017 is answered by the class named for 30018.
    const auto ranks =
        Read<SCMD30018>({30017}, fmt::format(R"({{"flist":{0},"wlist":{0},"myfd":1,"myfr":2,"mywr":3}})", row));
    // The friends' list takes the player from "player_id" (2) and the score from "fscore" (7), the
    // world list takes the player from "id" (1).
    EXPECT_THAT(*ranks.ffriendList.at(0), FieldsAre(0, 2, 3, "A", 4, 5, 7, 0, 0, 0));
    EXPECT_EQ(ranks.worldList.at(0)->player_id, 1);
    EXPECT_EQ(std::tie(ranks.myFData, ranks.myFriendRank, ranks.myWorldRank), std::tuple(1, 2, 3));

    EXPECT_EQ(Read<SCMD15606>({15606}, WithUserInfo("")).userInfo->name, "Ash");
    // Without a profile the reply is still read, and its `userInfo` stays null, so users must
    // check it.
    EXPECT_FALSE(Read<SCMD15606>({15606}, "{}").userInfo);
    // An entry without a profile is skipped, so the list holds one player and no null.
    EXPECT_EQ(Read<SCMD30015>({30015}, R"({"fflist":[{},)" + WithUserInfo("") + "]}").playerList.size(), 1u);
}

TEST(Commands, ArenaAndChallengeReplies) {
    const auto opponent = Read<SCMD49002>({49002, 59004}, WithUserInfo(R"(,"id":88)"));
    EXPECT_EQ(std::tie(opponent.arena_id, opponent.userInfo->name), std::tuple(88, "Ash"));

    // One row again feeds several lists. "award" is a number here but ends up as the text "11",
    // and "rank" is a range in text form.
    const std::string row =
        R"([{"id":1,"player_id":2,"vip":3,"nickname":"A","sex":4,"level":5,"arena_score":6,"status":7,
        "fid":8,"win":9,"wave":10,"rank":"4-10","award":11,"title":"T"}])";
    const auto arena =
        Read<SCMD49003>({49003, 49006, 49007}, fmt::format(R"({{"challengeList":{0},"rankList":{0},"fightList":{0},
        "arena_rank_award":{0},"fightTime":1,"fresh_time":2,"arena_score":3,"arena_rank":4,"honour":5}})",
                                                           row));
    // The list of opponents keeps "status" (7); the ranking, read from the same row, leaves that
    // place 0.
    EXPECT_THAT(*arena.challengeList.at(0), FieldsAre(0, 1, 3, "A", 4, 5, 6, 0, 7, 0));
    EXPECT_THAT(*arena.rankList.at(0), FieldsAre(0, 1, 3, "A", 4, 5, 6, 0, 0, 0));
    // A past fight has its own id from "fid" (8) and its player from "player_id" (2), where the
    // two lists above use "id". Its result is taken from "win" (9).
    EXPECT_THAT(*arena.fightList.at(0), FieldsAre(8, 2, 3, "A", 4, 5, 6, 9, 0, 0));
    EXPECT_THAT(*arena.areanRankAwardList.at(0), FieldsAre("4-10", "11"));
    EXPECT_EQ(std::tie(arena.fightTime, arena.freshTime, arena.arena_score, arena.arena_rank, arena.honour),
              std::tuple(1, 2, 3, 4, 5));

    const auto won = Read<SCMD49004>(
        {49004}, R"({"result":1,"score":2,"honour":3,"score1":4,"honour1":5,"arena_score":6,"arena_rank":7})");
    // "honour" fills two members, `getHonour` and `honour`, hence the 3 twice.
    EXPECT_THAT((std::array{won.result, won.getScore, won.getHonour, won.honour, won.getScore1, won.getHonour1,
                            won.arena_score, won.arena_rank}),
                ElementsAre(1, 2, 3, 3, 4, 5, 6, 7));

    // The lists sit inside "challengeInfo", and the tasks one level deeper under "new". The
    // doubled braces are for fmt, which turns each pair into one.
    const auto run = Read<SCMD59001>({59001, 59003}, fmt::format(R"({{"score":12,"challengeInfo":{{"week_rank":{0},
        "challeng_rank_award":{0},"player_challenge_task":{{"new":{0}}},"player_challenge":{{"left_times":1,"sum_times":2,
        "wave":3,"score":4,"total_times":5,"restore_time":6,"last_time":7,"rank":8}}}}}})",
                                                                 row));
    EXPECT_EQ(run.score, 12);
    // "vip" is 3 in the row but kept as a yes or no here, and the last value is the wave, 10.
    EXPECT_THAT(*run.challengeRankList.at(0), FieldsAre(2, true, "A", 4, 5, 10));
    EXPECT_THAT(*run.challengeRankAwardList.at(0), FieldsAre("4-10", "11"));
    EXPECT_THAT(*run.playerChallengeInfoVO, FieldsAre(1, 2, 3, 4, 5, 6, 7, 8));
    const TaskVO& task = *run.challengeTaskList.at(0);
    EXPECT_EQ(std::tie(task.id, task.title, task.award), std::tuple(1, "T", "11"));
}

TEST(Commands, RepliesWithNoKeysOfTheirOwn) {
    // An empty object must be enough for these. The calls have no result to compare, as `Read`
    // itself checks the class, and an exception from the parsing fails the test. For the numbers
    // in this first line the table gives the base class.
    Read<BaseCommand>({15608, 15609, 30003, 30004, 30005, 30007, 30012, 30014, 60003, 61000}, "{}");
    Read<SCMD10000>({10000}, "{}");
    Read<SCMD15018>({15018, 15019}, "{}");
    Read<SCMD15607>({15607}, "{}");
    Read<SCMD59002>({59002, 61001}, "{}");
}

TEST(Commands, RequiredKeysMustBeThereAndNumbersWhole) {
    // Counts an Error as a refusal. An exception of another type is not caught, so it fails the
    // test instead of passing as a proper refusal.
    const auto fails = [](int cmd, const char* text) {
        try {
            CommandInfoOf(cmd).makeReply()->PaseData(Json::Parse(text));
            return false;
        } catch (const Error&) {
            return true;
        }
    };
    std::vector<int> needKeys;
    // Some commands in the table have no reply class and are passed over. The others must either
    // read an empty object or stand in the list below.
    for (const CommandInfo& command : AllCommands()) {
        if (command.makeReply && fails(command.number, "{}")) needKeys.push_back(command.number);
    }
    // ElementsAre compares the order too, which is that of the table. A command that comes to need
    // a key has to be added here at its place in the table.
    EXPECT_THAT(needKeys, ElementsAre(9000, 12005, 15030, 15062, 15305, 30010, 30011, 60002));

    // Numbers must be whole, not a yes or no, and fit an int: 2147483648 is one too many. An empty
    // text is no number either. The longer cases leave out a key that becomes necessary once its
    // neighbours or its enclosing object are there, such as "myfr" beside "myfd" and "mywr", or
    // "file" in a version.
    const std::pair<int, const char*> cases[] = {
        {15062, R"({"result":1.5})"},
        {15062, R"({"result":true})"},
        {15062, R"({"result":2147483648})"},
        {15062, R"({"result":""})"},
        {15069, R"({"state":1})"},
        {30009, R"({"drop":[null]})"},
        {30017, R"({"myfd":1,"mywr":1})"},
        {15600, R"({"user":[7]})"},
        {60002, R"({"last":{"id":1,"state":1}})"},
        {20001, R"({"version":{"version_id":1,"isappstore":0,"updateURL":""}})"},
        {59001, R"({"challengeInfo":{"player_challenge":{"left_times":1}}})"},
    };
    for (const auto& [cmd, text] : cases) EXPECT_TRUE(fails(cmd, text)) << text;
    // A key that is there with null passes, although the same command refuses a reply without the
    // key.
    EXPECT_FALSE(fails(15062, R"({"result":null})"));
}

}  // namespace
}  // namespace nightreap
