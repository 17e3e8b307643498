/*
 * Plays whole stretches of the campaign and checks what they leave behind: passed and opened maps,
 * gold, energy, level and gear. Apart from the new games, a test stages a save first and then goes
 * home, so that the game starts from it. Most fights are full round trips; tests about the result
 * screen set out and fight in separate steps, because the round trip would leave that screen. The
 * suites whose names begin with Long repeat this over seeds, weekdays, guns and difficulties.
 */
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "journeys/campaign_journey.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

// The city whose shown map changes with the day.
constexpr int kOutskirts = 9999;

class Playthrough : public CampaignJourney {
protected:
    // Looks the record up at each call, so a check after ComeBackLater reads the state of that
    // moment.
    static const MapVO& MapOf(int city, int map) { return *MapManager::Instance().GeMapVOById(city, map); }

    // Takes the first map with isShow set, and needs one to be there, since the result of the
    // search is dereferenced unchecked.
    static int TodaysOuting() {
        const auto& maps = MapManager::Instance().GetCityVOById(kOutskirts)->maps;
        return (*std::ranges::find_if(maps, [](const Shared<MapVO>& map) { return map->isShow; }))->id;
    }

    /// "Fight again" is refused with that tip and costs nothing, and the result stays with its way home, which leads
    /// to the city's maps: that one is picked there.
    void ExpectReplayRefusedAndPick(const std::string& tip, int map) {
        // What a fight could change; comparing the three together shows that the refusal neither
        // charged nor paid.
        const auto purse = [] { return std::tuple(Player().energy, Player().gold, Player().level); };
        const auto before = purse();
        Tap("FightOverPanel/btnReplay");
        Wait(0.5f);
        Snap("refused");
        ExpectTip(tip);
        EXPECT_EQ(purse(), before);
        EXPECT_FALSE(IsShown("EnterAreaWin")) << "no fight begins";

        Tap("FightOverPanel/btnBack");
        const std::string card = fmt::format("FuBenWindow/content/{}", map);
        Await(card);
        // The card may exist while the loading window is still up, so the tap waits until that is
        // gone.
        AwaitGone("SceneLoadingWnd");
        Wait(1);
        Snap("city");
        Tap(card);
        Await("MapInfo/btnStart");
    }
};

TEST_F(Playthrough, ANewPlayerClearsTheFirstMapsAndGrowsStronger) {
    BeginANewGame();
    ClearMapsUpTo(103);
    EXPECT_EQ(defeats, 0);
    // Level with what the next map asks for, so the journey could go on without extra rounds.
    EXPECT_GE(Player().level, MapOf(1, 104).bastLevel);
    EXPECT_GT(Gun().star, 1);
    EXPECT_GT(Gun().stren_num, 1);
}

TEST_F(Playthrough, ANewLevelsStatsCountAtOnceAndNotOnlyAfterARestart) {
    support::StageSave();
    GoHome();
    const auto stats = [] { return std::pair(Player().maxHp(), Player().attack()); };
    const auto before = stats();
    // Attempt does not gear up, so the gain cannot come from something newly worn. The test needs
    // this one win to bring a level.
    ASSERT_TRUE(Attempt({1, 101}));
    const auto after = stats();
    // Pairs compare health first and attack only on a tie: (110, 20) is greater than (100, 25).
    EXPECT_GT(after, before);
    ComeBackLater();
    EXPECT_EQ(stats(), after);
}

TEST_F(Playthrough, TheStartingGearLosesTheLastMap) {
    support::StageSave({.level = 20, .clearedUpTo = 303});
    GoHome();
    // No GearUp before it, so the fight is fought in what the save came with.
    EXPECT_FALSE(Attempt({3, 304}));
    EXPECT_FALSE(MapOf(3, 304).isPass);
}

TEST_F(Playthrough, AMapThatJoinedItsCityAfterTheSaveWasMadeIsPlayedBehindTheMapBeforeIt) {
    const auto cities = support::ReadShippedTable<TableById<CityVO>>("map");
    const auto& maps = cities.Get(1)->maps;
    const int last = maps.back()->id;
    // If the city ends at 104, the save is cleared up to 103 and 104 is the map that came later.
    support::StageSave({.level = 7, .items = {{40100, 2, 1, true}}, .clearedUpTo = last - 1, .laterMaps = {last}});
    GoHome();
    Visit("ditu01");
    Tap("WorldMap/city1");
    Wait(1);
    Snap("city");
    // Open before any fight, on the strength of the cleared map before it.
    EXPECT_TRUE(MapOf(1, last).isOpened);
    Tap("FuBenWindow/closeBtn");
    Tap("WorldMap/closeBtn");

    ASSERT_TRUE(Attempt({1, last}));
    // The map before the new one must still be playable after the new one is won.
    ASSERT_TRUE(Attempt({1, last - 1}));
    ComeBackLater();
    // Goes through the shipped list, so the late map has to be kept as passed like the others.
    for (const auto& map : maps) EXPECT_TRUE(MapOf(1, map->id).isPass) << map->id;
    EXPECT_TRUE(MapOf(2, 201).isOpened);
    EXPECT_EQ(MapOf(1, maps.front()->id).status_2, 1);
}

TEST_F(Playthrough, AMapTakenOutOfItsCityAfterTheSaveGotItsRowLeavesTheCityToTheMapsThatAreLeft) {
    auto cities = support::ReadShippedTable<TableById<CityVO>>("map");
    auto& maps = cities.Get(1)->maps;
    const int taken = maps.back()->id;
    // Staged before the shortened table is put to use. With 104 taken, the save is cleared up to
    // 102, which leaves 103 as the city's last map and the only one to win.
    support::StageSave({.level = 7, .items = {{40100, 2, 1, true}}, .clearedUpTo = taken - 2});
    maps.pop_back();
    UseTable("map", cities);
    GoHome();
    const auto takenRow = [&] {
        // Needs the row to exist, as value() throws without one. The row as text lets the later
        // comparison cover all its fields at once.
        return localserver::M("player_map").where({{"city_id", 1}, {"map_id", taken}}).find().value().ToJson();
    };
    const std::string kept = takenRow();

    ASSERT_TRUE(Attempt({1, taken - 1}));
    ComeBackLater();
    // Winning the last map that is left must open the next city, though the row of the taken map
    // is unchanged.
    EXPECT_TRUE(MapOf(2, 201).isOpened);
    EXPECT_EQ(MapOf(1, maps.front()->id).status_2, 1);
    EXPECT_EQ(takenRow(), kept);
    Visit("ditu01");
    Wait(1);
    Snap("world");
}

TEST_F(Playthrough, APlayerOutOfEnergyWaitsForItAndFights) {
    support::StageSave({.level = 3, .energy = 5});
    GoHome();
    EXPECT_TRUE(Attempt({1, 101}));
    EXPECT_TRUE(Attempt({1, 102}));
    // Holds when the first fight uses up the 5 energy, so that the whole cost of 102 has to come
    // back. At a cost of 5 and 6 minutes a point, that would be 30 minutes, give or take 2.
    EXPECT_NEAR(minutesWaited, MapOf(1, 102).energy1 * MapManager::Instance().EnergyTime(), 2);
}

TEST_F(Playthrough, FightAgainWithTooLittleEnergyIsRefusedOnTheResultWhichLeadsBackToTheCitysMaps) {
    const int cost = support::ReadShippedTable<TableById<CityVO>>("map").Get(1)->GetMapVo(104)->energy1;
    support::StageSave(
        {.level = 7, .energy = cost, .items = {{40100, 1, 1, true}, {21001, 1, 1, true}}, .clearedUpTo = 103});
    GoHome();
    SetOut({1, 104});
    ASSERT_TRUE(FightToTheEnd());
    Await("FightOverPanel/btnReplay", 10);
    Wait(1);
    // A level gained in the fight or the passing time might have refilled the energy; then the
    // refusal would not be put to the test.
    ASSERT_LT(Player().energy, cost);
    ExpectReplayRefusedAndPick("ENERGY_NOT_ENOUGH", 104);
}

TEST_F(Playthrough, FightAgainAfterSundaysMidnightIsRefusedOnTheResultWhichLeadsToTheNewDaysMap) {
    support::StageSave({.level = 7, .items = {{40100, 1, 1, true}, {21001, 1, 1, true}}, .clearedUpTo = 104});
    // Ten minutes before midnight leave room for the fight to end on Sunday, which is asserted
    // below.
    MoveWallClock({2026, 3, 15, 23, 50});
    GoHome();
    const int sunday = TodaysOuting();
    SetOut({kOutskirts, sunday});
    ASSERT_TRUE(FightToTheEnd());
    ASSERT_EQ(engine::WallClock::Now().day, 15) << "the fight ended before midnight";
    Await("FightOverPanel/btnReplay", 10);
    Wait(1);
    MoveWallClock({2026, 3, 16, 0, 0, 30});
    // The new day's login restores the energy of the minutes gone by.
    Wait(1);
    // Read after the new day has begun, so that the last check covers just the refused replay and
    // the return.
    const int gold = Player().gold;
    const int monday = TodaysOuting();
    ASSERT_NE(monday, sunday);
    ExpectReplayRefusedAndPick("FUBEN_NOT_TODAY", monday);
    ComeBackLater();
    EXPECT_EQ(Player().gold, gold);
}

TEST_F(Playthrough, AFightThatMidnightFallsInIsWonAndPaysAsAnyOther) {
    support::StageSave({.level = 7, .items = {{40100, 1, 1, true}, {21001, 1, 1, true}}, .clearedUpTo = 101});
    // Set before the game starts, so that it begins on Sunday and the day changes under a running
    // fight.
    MoveWallClock({2026, 3, 15, 23, 59, 50});
    GoHome();
    const int before = Player().gold;
    const int sunday = TodaysOuting();
    SetOut({1, 102});
    Wait(3);
    MoveWallClock({2026, 3, 16, 0, 0, 30});
    Wait(1);
    EXPECT_NE(TodaysOuting(), sunday) << "the new day reached the game in the fight";
    // The controls are still there, so the change of day has not thrown the player out.
    EXPECT_TRUE(IsShown("Joystick"));
    ASSERT_TRUE(FightToTheEnd());
    Await("FightOverPanel/btnReplay", 10);
    EXPECT_GT(Player().gold, before);
    // Gold is checked on both sides of the restart: first what the game shows, then what was kept.
    ComeBackLater();
    EXPECT_GT(Player().gold, before);
    EXPECT_TRUE(MapOf(1, 102).isPass);
}

/// The parameter is the seed.
class LongPlaythrough : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(LongPlaythrough, ANewPlayerClearsTheCampaign) {
    // Seeded before the first fight, so that the whole run draws from the parameter's sequence.
    engine::Random::Seed(GetParam());
    BeginANewGame();
    ClearMapsUpTo(304);
    EXPECT_LE(defeats, 1);
    // A std::set is sorted and ElementsAre wants an exact match, so a kind too many fails as well
    // as one too few.
    EXPECT_THAT(dropTypes, testing::ElementsAre(1, 2, 3, 4, 6, 7, 9, 10)) << "every kind that a monster can drop";
    ComeBackLater();
    EXPECT_TRUE(MapOf(3, 304).isPass);
}

TEST_P(LongPlaythrough, TheStartingGearLosesTheLastMap) {
    support::StageSave({.level = 22, .clearedUpTo = 303});
    engine::Random::Seed(GetParam());
    GoHome();
    EXPECT_FALSE(Attempt({3, 304}));
}

// Range leaves out its end: the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(LongSeeds, LongPlaythrough, testing::Range(1, 6));

using LongOutings = Playthrough;

TEST_F(LongOutings, EachWeekdayHasItsOwnMap) {
    support::StageSave({.level = 7, .items = {{40100, 1, 1, true}, {21001, 1, 1, true}}, .clearedUpTo = 104});
    std::set<int> won;
    for (int day = 0; day < 7; ++day) {
        GoHome();
        // The set counts different maps that were won, so a defeat or a map that comes twice
        // leaves it short of seven.
        if (const int map = TodaysOuting(); Attempt({kOutskirts, map})) won.insert(map);
        Quit();
        // The day passes between two runs of the game, after Quit and before the next GoHome.
        MoveWallClock(24 * 3600);
    }
    EXPECT_EQ(won.size(), 7);
}

/// The parameter is the gun.
class LongGuns : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(LongGuns, EachBeatsTheSecondCitysBoss) {
    support::StagedSave save{.level = 12, .gold = 10'000, .clearedUpTo = 203};
    save.items = {{GetParam(), 2, 1, true}, {21002, 2}, {22001}, {11001, 1, 30}, {13001, 1, 40}};
    support::StageSave(save);
    GoHome();
    GearUp();
    // GearUp wears the worthiest gun, so this makes sure that the one under test is still in hand.
    ASSERT_EQ(Gun().goods_id, GetParam());
    EXPECT_TRUE(Attempt({2, 204}));
}

/// Every gun of the goods table.
std::vector<int> ShippedGuns() {
    std::vector<int> guns;
    for (const auto& [id, basic] : support::ReadShippedTable<TableById<GoodsBasic>>("goodsBasic")) {
        if (basic->type == GoodsType::TYPE_1) guns.push_back(id);
    }
    return guns;
}

// The list is read when the tests are registered, before any fixture runs. Naming each case after
// the goods id tells which gun failed.
INSTANTIATE_TEST_SUITE_P(LongArmoury, LongGuns, testing::ValuesIn(ShippedGuns()),
                         [](const testing::TestParamInfo<int>& gun) { return std::to_string(gun.param); });

/// The parameters are the difficulty and the map.
class LongDifficulties : public Playthrough, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(LongDifficulties, AMapIsWonAtItsLevelWithGearThatIsKeptUp) {
    const auto [difficulty, map] = GetParam();
    const bool isLast = map == 304;
    // Difficulty 2 gives level 21 for map 101 and 40 for 304; difficulty 3 gives 41 and 60.
    support::StagedSave save{.level = 20 * (difficulty - 1) + (isLast ? 20 : 1),
                             .gold = 500'000,
                             .clearedUpTo = support::StagedSave::kEveryMap,
                             .clearedDifficulty = difficulty};
    // isLast adds one as a number: difficulty 2 yields 2 for map 101 and 3 for map 304.
    for (const int id : {40100, 20003, 21003, 22003, 23003}) save.items.push_back({id, difficulty + isLast, 1, true});
    for (const int id : {11001, 11002, 11003, 13001, 13002, 13003}) save.items.push_back({id, 1, 400});
    support::StageSave(save);
    GoHome();
    GearUp();
    // Whole-number division gives the city: 304 / 100 is 3 and 101 / 100 is 1.
    EXPECT_TRUE(Attempt({map / 100, map, difficulty}));
}

INSTANTIATE_TEST_SUITE_P(LongEnds, LongDifficulties,
                         testing::Combine(testing::Values(2, 3), testing::Values(101, 304)));

}  // namespace
}  // namespace nightreap
