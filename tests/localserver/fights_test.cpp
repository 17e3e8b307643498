/*
 * Checks the local server's side of a fight: paying for the entry, rolling the drops, paying the
 * result and opening what comes next. An entry has to come before its result, since the result
 * pays from what the entry rolled and uses it up. Other tests cover boxes, the challenge and the
 * star and collection awards, which also pay once. A parameterized group plays saves on in a world
 * that has gained maps since, and one test does the reverse with maps that are gone.
 */
#include <ranges>

#include "engine/core/time.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/server_fixture.hpp"
#include "localserver/times.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

class Fights : public LocalServerTest {
protected:
    /// Each map's status on one difficulty: city 1, the limited city, then city 2 once it is open.
    static std::vector<int> Statuses(const Json& reply, int difficulty) {
        // In the full world the rows stand as 101, 102, 103, 901, 902, 905 and, once city 2 is
        // open, 201 and 202, so a list has six or eight values. In them 0 is closed, 1 open and 2
        // won.
        return Column(reply, "player_map", fmt::format("status_{}", difficulty));
    }
    static Json Claim(const std::vector<int>& items) {
        // The drop has to be made first: the command takes the id that MakeLocalDrop returns, as
        // text, and an id that was not given out is refused.
        return Ask<CCMD30005>(GET_BOX_AWARD, std::to_string(LocalManager::Instance().MakeLocalDrop(kPrizes, items)));
    }
};

TEST_F(Fights, EntryCostsEnergyAndRollsDropsOnlyOnBattleMaps) {
    EXPECT_FALSE(Ask<CCMD12005>(ENTER_SCENE, 0, 100, 1).Has("drop"));
    // A new player has the third difficulty closed, so it is opened by hand; the entry would be
    // refused otherwise.
    M("player_map").where({{"map_id", 101}}).find()->Set("status_3", 1);
    const Json entry = Ask<CCMD12005>(ENTER_SCENE, 1, 101, 3);
    // The third difficulty takes 7 of the 20 points, where the first takes 5.
    EXPECT_EQ(Held("energy"), 13);
    EXPECT_EQ(entry["drop"].Count(), 40);
    EXPECT_THAT(Column(entry, "tdrop", "drop_id"), ElementsAre(kPrizes));
    EXPECT_THAT(Column(entry, "odrop", "drop_id"), ElementsAre(10005, 10005, 10006));
    // Drop table 10005 is rolled twice. Joined, the two rolls hold the ids 1 to 6 once each, so
    // the second roll repeats no piece of the first.
    const Pieces common(entry["odrop"][0]["items"].ToText() + "|" + entry["odrop"][1]["items"].ToText());
    EXPECT_THAT(common.Ids(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    // One point less than the first difficulty costs.
    Player().SetReal("energy", 4);
    ExpectRefusal("ENERGY_NOT_ENOUGH", ENTER_SCENE, Make<CCMD12005>(1, 101, 1));
}

TEST_F(Fights, EveryReplyNamesTheEnergyAsCountedNowWhileTheTableKeepsItsStamp) {
    const int full = Held("energy");
    Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
    const int64_t stamp = Player().Long("energy_time");
    ASSERT_EQ(stamp, time());
    // Two points of five minutes each, and half a minute towards the third.
    engine::WallClock::Simulate(stamp + 10 * 60 + 30);
    const Json section = Ask(PLAYER_RELIVE)["playerinfo"];
    EXPECT_EQ(section["energy"].ToInt() - section["randnum"].ToInt(), full - 5 + 2);
    // In a reply energy_time is the number of seconds until the next point, here 300 - 30 = 270.
    // In the table it is the moment from which points are counted.
    EXPECT_EQ(section["energy_time"].ToInt(), 5 * 60 - 30);
    EXPECT_EQ(Held("energy"), full - 5);
    EXPECT_EQ(Player().Long("energy_time"), stamp);

    // The count still runs from the first stamp, because the reply before wrote nothing: 25
    // minutes are 5 points, just what the entry took. At full energy there is nothing to wait for,
    // so the countdown is 0.
    engine::WallClock::Simulate(stamp + 25 * 60);
    const Json filled = Ask(PLAYER_RELIVE)["playerinfo"];
    EXPECT_EQ(filled["energy"].ToInt() - filled["randnum"].ToInt(), full);
    EXPECT_EQ(filled["energy_time"].ToInt(), 0);
}

TEST_F(Fights, AResultPaysWhatWasRolledAndOnlyOnce) {
    Player().Set("vip", 1);
    // Win() enters the map and then submits these drop ids. An id may come more than once: each 1
    // pays 8 gold, so the two add 16 to the map's own 101. The 99 adds nothing.
    const Json result = Win(101, 1, "1|1|2|3|4|99");
    EXPECT_EQ(Held("gold"), 1000 + 101 + 16);
    EXPECT_EQ(Held("cash"), 102);
    EXPECT_EQ(result["exp"].ToInt(), 105);
    EXPECT_EQ(result["vipexp"].ToInt(), 10);
    // Taken after the entry was paid: 20 - 5 = 15.
    EXPECT_EQ(result["old_energy"].ToInt(), 15);
    EXPECT_EQ(result["new_energy"].ToInt(), 21);
    EXPECT_EQ(result["new_level"].ToInt(), 2);
    EXPECT_EQ(Held("exp"), 5);
    EXPECT_THAT(Column(result, "goods", "goods_id"), ElementsAre(kHat, kHat, kScrap));
    EXPECT_THAT(Column(result, "gotGoods", "num"), ElementsAre(1, 1, 3));
    EXPECT_THAT(Column(result, "skills", "skill_id"), ElementsAre(kPassiveSkill));
    // The first result used up the roll, so another one without a new entry is refused.
    ExpectRefusal("", SUBMIT_FLIGTH_RESULT, Result(101));
}

TEST_F(Fights, PaysSumsPastTheLargestNumberAsTheLargestAndNeverTakesAway) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The loaded tables themselves are changed, and this has to be done before Win() enters the
    // map and rolls from them.
    for (const auto& item : DropTable::Instance().GetDropVOById(kFightDrops)->items) {
        if (item->id == kGoldDrop || item->id == kCashDrop) item->num = kMost;
    }
    // The bonus of VIP 1 is a tenth of the map's experience.
    MapManager::Instance().GeMapVOById(1, 101)->exp = fmt::format("{},0,0", kMost - 10);
    Player().Set("vip", 1);
    // Two drops of each kind, both at the largest number, would overflow an int if they were
    // simply added. So would the experience with its bonus of some 214 million.
    const Json result = Win(101, 1, "1|1|2|2");
    EXPECT_EQ(result["gold"].ToInt(), kMost);
    EXPECT_EQ(result["cash"].ToInt(), kMost);
    EXPECT_EQ(result["exp"].ToInt(), kMost);
    EXPECT_GT(result["vipexp"].ToInt(), 200'000'000);
    // Held sums are checked with a margin. A stored number includes a mask of up to 1999, so a
    // value that is kept within an int can end slightly below the largest.
    EXPECT_GT(Held("gold"), 2'000'000'000);
    EXPECT_GT(Held("cash"), 2'000'000'000);
    EXPECT_EQ(Held("level"), 100);
    EXPECT_GT(Held("exp"), 2'000'000'000);
}

TEST_F(Fights, ACollectionAwardPastTheLargestNumberPaysTheLargest) {
    // The player holds 100 cash already, so adding the largest number to it would overflow.
    GoodsListManage::Instance().GetTuJianVO("100_1")->cash = std::numeric_limits<int>::max();
    Give(kRifle, 2);
    Ask<CCMD30004>(GET_TUJIAN_AWARD, kRifle);
    EXPECT_GT(Held("cash"), 2'000'000'000);
}

TEST_F(Fights, ABackpackOneCellShortSendsAllEquipmentByMail) {
    // One cell stays free, while drops 3 and 4 bring two hats. Neither hat goes into the backpack
    // then, even though one would fit.
    FillBackpack(1);
    const Json result = Win(101, 1, "3|4");
    EXPECT_EQ(result["info"].ToText(), "BACKPACK_IS_FULL_PUT_IN_MAIL");
    EXPECT_THAT(Column(result, "mail", "skill"), ElementsAre(kPassiveSkill, kPassiveSkill));
    // The scrap goes in all the same and joins the stack that the player has. The free cell is
    // thus left for the hat that the opened mail brings.
    EXPECT_THAT(Column(result, "goods", "goods_id"), ElementsAre(kScrap));
    const Json opened = Ask<CCMD61001>(MAIL_GET_GOODS, 1);
    EXPECT_THAT(Column(opened, "goods", "skillId"), ElementsAre(kPassiveSkill));
    EXPECT_THAT(Column(opened, "skills", "status"), ElementsAre(0));
}

TEST_F(Fights, ClearsOpenTheNextMapDifficultyAndCity) {
    // A win opens just the next map: 102 goes to 1 and 103 stays at 0. The 1 behind them is map
    // 901, which is open from the start.
    EXPECT_THAT(Statuses(Win(101), 1), ElementsAre(2, 1, 0, 1, 0, 0));
    Win(102);
    EXPECT_EQ(Task(kPerfectCity2).Int("state"), TASK_NEW) << "city 2 has never been opened";
    const Json completing = Win(103);
    EXPECT_EQ(completing["gold"].ToInt(), 103);
    // The last win of city 1 does two things: it adds the rows of city 2 with 201 open, and it
    // opens the second difficulty at the city's first map.
    EXPECT_THAT(Statuses(completing, 1), ElementsAre(2, 2, 2, 1, 0, 0, 1, 0));
    EXPECT_THAT(Statuses(completing, 2), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Task(kFinishCity1).Int("state"), TASK_FINISH);

    const Json harder = Win(101, 2);
    EXPECT_THAT(Statuses(harder, 2), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0));
    // The third difficulty does not wait for the whole city: a win on the second opens it for the
    // same map.
    EXPECT_THAT(Statuses(harder, 3), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0));
    // Map 202 has no drop table, and still gets its result.
    for (const int difficulty : {1, 2, 3}) {
        // 202 opens through the win on 201, and a higher difficulty through the lower one, so
        // neither the wins nor the rounds can change places.
        Win(201, difficulty);
        EXPECT_EQ(Win(202, difficulty, "1")["gold"].ToInt(), 202);
    }
    EXPECT_EQ(Task(kPerfectCity2).Int("state"), TASK_FINISH);
}

/// A save made in a world that lacked some maps, played on after they joined their cities.
struct LaterMapsCase {
    std::string name;
    std::vector<int> later;
    /// Won in the older world: map and difficulty.
    std::vector<std::pair<int, int>> wins;
    /// The statuses of the maps' rows at the three difficulties, or none for a map that has no row. The limited city's
    /// rows stand as a new player's unless given here.
    std::map<int, std::array<int, 3>> statuses;
    /// The days after the usual test day on which the case is played.
    int day = 0;

    // Starts from the limited city as a new player has it and lets the case's own statuses replace
    // or add to it, so a case names those maps only where they differ.
    std::map<int, std::array<int, 3>> Expected() const {
        std::map<int, std::array<int, 3>> expected = {{901, {1, 0, 0}}, {902, {0, 0, 0}}, {905, {0, 0, 0}}};
        for (const auto& [map, each] : statuses) expected.insert_or_assign(map, each);
        return expected;
    }
};

// GoogleTest finds this function by its name and uses it to show a failing case by name instead of
// as raw bytes.
void PrintTo(const LaterMapsCase& entry, std::ostream* out) { *out << entry.name; }

class LaterMaps : public NoRoleTest, public testing::WithParamInterface<LaterMapsCase> {
protected:
    // The maps are taken out after the full world is loaded. The Restart() in the test no longer
    // leaves them out, and so they appear as new ones.
    static void LoadOlderWorld() {
        small_world::Load();
        support::LeaveOutMaps(GetParam().later);
    }

    static std::map<int, std::array<int, 3>> Statuses() {
        std::map<int, std::array<int, 3>> statuses;
        for (const Row& row : M("player_map")) {
            statuses[row.Int("map_id")] = {row.Int("status_1"), row.Int("status_2"), row.Int("status_3")};
        }
        return statuses;
    }
};

// In SeveralAtOnceOnEachDifficultyWon, for example, 101 is the whole of city 1 at first and is won
// on two difficulties, which opens city 2. When 102 and 103 join, 102 has to be open on both of
// these difficulties, 103 stays closed, and city 2 stays open.
TEST_P(LaterMaps, OpenAsAWinOrTheirCitysOpeningWouldHaveOpenedThem) {
    engine::WallClock::Simulate(support::kTestEpoch + GetParam().day * 24 * 3600);
    // The game is let go before the engine is restarted under it. The role is then made in the
    // older world, so that its save has no rows for the later maps.
    game = nullptr;
    support::RestartEngine();
    Start(LoadOlderWorld);
    Ask(CREATE_ROLE, Role());
    Login();
    for (const auto& [map, difficulty] : GetParam().wins) Win(map, difficulty);
    // The rows are kept as text and in table order. New rows have to be added behind them, and the
    // old ones must not change in any field.
    const std::vector<std::string> rows = [] {
        std::vector<std::string> texts;
        for (const Row& row : M("player_map")) texts.push_back(row.ToJson());
        return texts;
    }();

    Restart();
    Login();
    EXPECT_EQ(Statuses(), GetParam().Expected());
    for (int index = 0; index < std::ssize(rows); ++index) {
        EXPECT_EQ(M("player_map").At(index).ToJson(), rows[index]) << "a row that the save had";
    }
    // There is no Login() after this restart, so the added rows can only come from the save.
    Restart();
    EXPECT_EQ(Statuses(), GetParam().Expected()) << "the rows were saved";

    // The last win first, so that a win that closes the map behind it shows.
    for (const auto& [map, difficulty] : GetParam().wins | std::views::reverse) Win(map, difficulty);
    EXPECT_EQ(Statuses(), GetParam().Expected()) << "won again";
}

// City 1 has maps 101 to 103, city 2 has 201 and 202; the limited city has 901, 902 and 905, the first two on the
// usual test day, so that the first is open, and the last five days later, on a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterMaps,
    testing::Values(
        LaterMapsCase{
            .name = "TheLastOfACityBehindAWonMap",
            .later = {103},
            .wins = {{101, 1}, {102, 1}},
            .statuses = {{101, {2, 1, 0}}, {102, {2, 0, 0}}, {103, {1, 0, 0}}, {201, {1, 0, 0}}, {202, {0, 0, 0}}}},
        LaterMapsCase{.name = "OneInTheMiddle",
                      .later = {102},
                      .wins = {{101, 1}},
                      .statuses = {{101, {2, 0, 0}}, {102, {1, 0, 0}}, {103, {0, 0, 0}}}},
        LaterMapsCase{
            .name = "SeveralAtOnceOnEachDifficultyWon",
            .later = {102, 103},
            .wins = {{101, 1}, {101, 2}},
            .statuses = {{101, {2, 2, 1}}, {102, {1, 1, 0}}, {103, {0, 0, 0}}, {201, {1, 0, 0}}, {202, {0, 0, 0}}}},
        LaterMapsCase{.name = "BehindAMapNotYetWon",
                      .later = {103},
                      .wins = {},
                      .statuses = {{101, {1, 0, 0}}, {102, {0, 0, 0}}, {103, {0, 0, 0}}}},
        LaterMapsCase{.name = "TheFirstOfAnOpenedCity",
                      .later = {101},
                      .wins = {},
                      .statuses = {{101, {1, 0, 0}}, {102, {1, 0, 0}}, {103, {0, 0, 0}}}},
        LaterMapsCase{.name = "NoneInACityNotOpened",
                      .later = {202},
                      .wins = {{101, 1}},
                      .statuses = {{101, {2, 0, 0}}, {102, {1, 0, 0}}, {103, {0, 0, 0}}}},
        LaterMapsCase{.name = "InTheLimitedCity",
                      .later = {902, 905},
                      .wins = {{901, 1}},
                      .statuses = {{101, {1, 0, 0}},
                                   {102, {0, 0, 0}},
                                   {103, {0, 0, 0}},
                                   {901, {2, 1, 0}},
                                   {902, {1, 0, 0}},
                                   {905, {0, 0, 0}}}},
        LaterMapsCase{
            .name = "TheFirstOfTheLimitedCityOnItsWeekday",
            .later = {901},
            .statuses = {{101, {1, 0, 0}}, {102, {0, 0, 0}}, {103, {0, 0, 0}}, {901, {1, 0, 0}}, {902, {1, 0, 0}}}},
        LaterMapsCase{
            .name = "TheFirstOfTheLimitedCityOnAnotherWeekday",
            .later = {901},
            .statuses = {{101, {1, 0, 0}}, {102, {0, 0, 0}}, {103, {0, 0, 0}}, {901, {0, 0, 0}}, {905, {1, 0, 0}}},
            .day = 5}),
    [](const testing::TestParamInfo<LaterMapsCase>& info) { return info.param.name; });

TEST_F(Fights, ARowOfAMapTakenOutOfTheContentIsKeptAndCountsForNothing) {
    static constexpr int kTakenOut[] = {103, 202, 901};
    Win(101);
    const auto rowOf = [](int map) {
        // Gives a text for a missing row too, so that a lost row shows as a failed comparison and
        // the empty optional is not read.
        const std::optional<Row> row = M("player_map").where({{"map_id", map}}).find();
        return row ? row->ToJson() : "no row";
    };
    const std::string kept103 = rowOf(103);
    const std::string kept901 = rowOf(901);

    game = nullptr;
    support::RestartEngine();
    Start([] {
        small_world::Load();
        support::LeaveOutMaps({std::begin(kTakenOut), std::end(kTakenOut)});
    });
    // The row of 901 still says 1 although its map is gone, and 902 is opened in its place as the
    // first map of the day.
    EXPECT_THAT(Statuses(Login(), 1), ElementsAre(2, 1, 0, 1, 1, 0)) << "the day's first map that is left is open";
    // Without 103 the city ends at 102, so this win completes it. City 2 opens with 201 alone, the
    // seventh value, and the second difficulty opens at 101.
    const Json completing = Win(102);
    EXPECT_THAT(Statuses(completing, 1), ElementsAre(2, 2, 0, 1, 1, 0, 1));
    EXPECT_THAT(Statuses(completing, 2), ElementsAre(1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Task(kFinishCity1).Int("state"), TASK_FINISH);
    // As a save has it that opened the city while 202 was still in it.
    Row row202(Json::Parse(rowOf(201)));
    row202.Assign({{"map_id", 202}, {"status_1", 0}, {"star_1", 0}, {"star_2", 0}, {"star_3", 0}});
    M("player_map").AddData(row202, true);
    const std::string kept202 = rowOf(202);
    for (const int difficulty : {1, 2, 3}) Win(201, difficulty);
    EXPECT_EQ(Task(kPerfectCity2).Int("state"), TASK_FINISH);
    Win(902);
    EXPECT_EQ(M("player_map").where({{"map_id", 902}}).find()->Int("status_2"), 1) << "the day's maps are all won";
    // The wins after the maps were taken out may not have touched these three rows in any way.
    EXPECT_THAT((std::array{rowOf(103), rowOf(202), rowOf(901)}), ElementsAre(kept103, kept202, kept901));
}

TEST_F(Fights, AWorseResultKeepsTheBestStarsAndScore) {
    Win(101);
    Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
    const auto worse = Result(101);
    // Stars and score are kept apart: the single star does not replace the three, while the 900 of
    // the same result is taken over.
    worse->star = 1;
    worse->score = 900;
    const Json map = Ask(SUBMIT_FLIGTH_RESULT, worse)["player_map"][0];
    EXPECT_EQ(map["star_1"].ToInt(), 3);
    EXPECT_EQ(map["score"].ToInt(), 900);
}

TEST_F(Fights, TheLimitedCityGoesByWeekdayAndGivesNoExperience) {
    EXPECT_THAT(Column(Login(), "player_map", "isshow"), ElementsAre(1, 1, 1, 1, 1, 0));
    Win(901);
    // The day lists 901 and 902 only, so these two wins complete the city for that day and open
    // the second difficulty at its first map.
    EXPECT_THAT(Statuses(Win(902), 2), ElementsAre(0, 0, 0, 1, 0, 0));
    EXPECT_EQ(Held("exp"), 0);
    engine::WallClock::Simulate(support::kTestEpoch + 5 * 24 * 3600);
    const Json sunday = Login();
    EXPECT_THAT(Column(sunday, "player_map", "isshow"), ElementsAre(1, 1, 1, 0, 0, 1));
    // The maps of the other weekday are hidden but keep their wins, and 905, now the first of its
    // day, is open without a win before it.
    EXPECT_THAT(Statuses(sunday, 1), ElementsAre(1, 0, 0, 2, 2, 1));
}

TEST_F(Fights, EntryRefusesAMapThatTheCitysListWouldNotStartNowAndAnswersTheListAsItStands) {
    // Draws the day's list first, so that the refusals compared below have no change of day to
    // write.
    Login();
    const int energy = Held("energy");
    const auto refuse = [](int city, int map, int difficulty, std::string_view refusal) {
        SCOPED_TRACE(map);
        const Json reply = Ask<CCMD12005>(ENTER_SCENE, city, map, difficulty);
        EXPECT_EQ(reply["error"].ToText(), refusal);
        // Just the error and the list of maps: a refused entry has no drops and no player section.
        EXPECT_EQ(reply.Members().size(), 2) << reply.Write();
        return reply;
    };
    // In turn: the map before it is not won, the difficulty is not reached, the map belongs to
    // another weekday, and the city has no rows yet.
    for (const auto& [city, map, difficulty, refusal] :
         {std::tuple(1, 102, 1, "FUBEN_CLOSED"), std::tuple(1, 101, 2, "FUBEN_CLOSED"),
          std::tuple(9999, 905, 1, "FUBEN_NOT_TODAY"), std::tuple(2, 201, 1, "CITY_IS_NOT_OPEN")}) {
        const auto before = AllTables();
        const Json refused = refuse(city, map, difficulty, refusal);
        EXPECT_THAT(Column(refused, "player_map", "isshow"), ElementsAre(1, 1, 1, 1, 1, 0));
        EXPECT_EQ(AllTables(), before);
    }
    EXPECT_EQ(Held("energy"), energy);
    // No list has been drawn since Sunday's midnight: the refusal brings the list of today, with its first map open.
    engine::WallClock::Simulate(support::kTestEpoch + 5 * 24 * 3600);
    // Unlike the refusals above, this one does write: it opens 905 for the new day. That is why
    // the entry at the end succeeds without a login.
    const Json sunday = refuse(9999, 901, 1, "FUBEN_NOT_TODAY");
    EXPECT_THAT(Column(sunday, "player_map", "isshow"), ElementsAre(1, 1, 1, 0, 0, 1));
    EXPECT_THAT(Statuses(sunday, 1), ElementsAre(1, 0, 0, 1, 0, 1));
    EXPECT_EQ(Held("energy"), energy);
    EXPECT_EQ(Ask<CCMD12005>(ENTER_SCENE, 9999, 905, 1)["result"].ToInt(), 1);
}

TEST_F(Fights, TheChallengePaysOnlyGold) {
    EXPECT_EQ(Ask(GET_CHALLENGE_DROP)["drop"].Count(), 40);
    // The two 1s pay 8 gold each. The 2 and the 3, which bring cash and goods in a fight, pay
    // nothing here.
    EXPECT_EQ(Ask<CCMD30010>(SUBMIT_CHALLENGE_DROP, "1|2|3|1")["gold"].ToInt(), 16);
    // One sum for all three: the gold went up by 16, and the cash of 100 and the energy of 20
    // stayed as they were.
    EXPECT_EQ(Held("gold") + Held("cash") + Held("energy"), 1016 + 100 + 20);
    ExpectRefusal("", SUBMIT_CHALLENGE_DROP, Make<CCMD30010>("1"));
}

TEST_F(Fights, ABoxListsEveryPieceOrTheMailThatHoldsThem) {
    // Each shotgun comes with its parts fitted.
    EXPECT_THAT(Column(Claim({kGoldPrize, kShotgunsPrize, 99}), "goods", "goods_id"),
                ElementsAre(kShotgun, kShotgun, kStock, kClip, kStock, kClip));
    // The gold prize pays 70 on top of the starting 1000, and the 99 in the list adds nothing.
    EXPECT_EQ(Held("gold"), 1070);
    // With a single free cell the two shotguns do not fit, so the next reply carries a mail that
    // holds them.
    FillBackpack(1);
    const Json full = Claim({kShotgunsPrize});
    EXPECT_EQ(full["info"].ToText(), "BACKPACK_IS_FULL_PUT_IN_MAIL");
    EXPECT_EQ(full["mail"][0]["award"].ToText(), "101|2|2");
    ExpectRefusal("", GET_BOX_AWARD, Make<CCMD30005>("77"));
}

TEST_F(Fights, APrizeGunCanComeFittedAndWielded) {
    const auto claim =
        Make<CCMD30005>(std::to_string(LocalManager::Instance().MakeLocalDrop(kPrizes, {kShotgunsPrize})));
    // The sight and the grip are fitted beside the stock and the clip that the gun comes with,
    // which makes the four parts that the last check reads.
    claim->partList = {kSight, kGrip};
    claim->isEquip = true;
    const Json reply = Ask(GET_BOX_AWARD, claim);
    EXPECT_THAT(Column(reply, "goods", "goods_id"),
                ElementsAre(kShotgun, kShotgun, kSight, kGrip, kRifle, kStock, kClip, kStock, kClip));
    EXPECT_THAT(Column(reply, "goods", "location"), ElementsAre(4, 1, 0, 0, 4, 0, 0, 0, 0));
    EXPECT_EQ(reply["playerinfo"]["weapon"]["parts"].ToText(), "200|203|201|202");
}

TEST_F(Fights, StarAndCollectionAwardsPayOnce) {
    const Json award = Ask<CCMD30003>(GET_FUBEN_AWARD, 1, 9);
    EXPECT_THAT(Column(award, "goods", "goods_id"), ElementsAre(kHat, kHat));
    EXPECT_THAT(Column(award, "gotGoods", "goods_id"), ElementsAre(kHat, GOODS_GOLD, GOODS_POWER));
    EXPECT_THAT(Column(award, "fubenaward", "status"), ElementsAre(2));
    EXPECT_EQ(Held("energy"), 21 + 3);
    // A repeated star award is refused with an error, whereas a repeated collection award below is
    // answered, only without gotGoods.
    ExpectRefusal("", GET_FUBEN_AWARD, Make<CCMD30003>(1, 9));

    Give(kRifle, 2);
    EXPECT_THAT(Column(Ask<CCMD30004>(GET_TUJIAN_AWARD, kRifle), "tujian", "status"), ElementsAre(2, 2));
    EXPECT_FALSE(Ask<CCMD30004>(GET_TUJIAN_AWARD, kRifle).Has("gotGoods"));
    // The collection award's 12 came on top of the starting 100 once, although it was asked for
    // twice.
    EXPECT_EQ(Held("cash"), 112);
}

}  // namespace
}  // namespace nightreap::localserver
