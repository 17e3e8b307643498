/*
 * Drives the world map, the city window, the map cards and the friend picker by taps, and checks
 * how they show dungeon progress and start a fight. A test first reports progress through
 * MapManager, then opens a window, and lets time pass with Play before it looks at the result. The
 * windows also share SceneManager, which holds the difficulty, the map to fight on and the wish to
 * reopen a city, so these have to be set before opening.
 */
#include "battle/home/open_function_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "hud/core/habits/captions.hpp"
#include "hud/core/map/fu_ben_item.hpp"
#include "hud/core/map/fu_ben_window.hpp"
#include "hud/core/map/world_map.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

class Dungeons : public support::WindowTest {
protected:
    // How one map stands on the first difficulty: status 0 is closed, 1 open but not cleared, 2
    // cleared. The tests give stars together with status 2.
    struct Progress {
        int status = 0;
        int stars = 0;
    };

    Dungeons() {
        OpenFunctionManager::Instance().InitData();
        // The windows read the difficulty from the shared SceneManager, so it is set to a known
        // value before a test opens one.
        scenes.CurFubenLevel = FUBEN_LEVEL::NORMAL;
    }

    /// The first city's maps, as many as its table has.
    static const std::vector<Shared<MapVO>>& Maps() { return MapManager::Instance().GetCityVOById(1)->maps; }

    /// Every map of the first city, each cleared with three stars.
    static std::vector<Progress> AllCleared() { return std::vector<Progress>(Maps().size(), {2, 3}); }

    /// Reports the first city's first maps in order: how they stand on the first difficulty, and how many are open on
    /// the second.
    static void Reach(const std::vector<Progress>& maps, int openOnSecond = 0) {
        std::vector<Shared<OpenMapVO>> list;
        // Maps past the end of the given list are left out of the report, not reported as closed.
        // A list longer than the city's table makes at() throw. The comparison below turns into
        // status 1 or 0, so a map on the second difficulty is open at best, not cleared.
        for (int i = 0; i < std::ssize(maps); ++i) {
            list.push_back(Make<OpenMapVO>(OpenMapVO{.city_id = 1,
                                                     .map_id = Maps().at(i)->id,
                                                     .star_1 = maps[i].stars,
                                                     .isShow = true,
                                                     .status_1 = maps[i].status,
                                                     .status_2 = i < openOnSecond}));
        }
        MapManager::Instance().UpdateMapInfo(list);
    }

    static void OpenCity() {
        Open<FuBenWindow>("FuBenWindow")->SetData(1);
        Play();
    }

    static int FullStars() {
        return static_cast<int>(std::ranges::count_if(At("city1").GetAllInTree<ui::Sprite>(), [](const auto& sprite) {
            return sprite->spriteName() == "winstar01";
        }));
    }

    SceneManager& scenes = SceneManager::Instance();
};

TEST_F(Dungeons, ACityShowsTheFewestStarsOfItsMaps) {
    std::vector<Progress> oneWithTwoStars = AllCleared();
    oneWithTwoStars.at(1).stars = 2;
    // The city takes the minimum, not a sum: maps cleared with three stars do not help while
    // another has none, and a single map with two stars holds the city at 2.
    const std::pair<std::vector<Progress>, int> cases[] = {
        {{{1, 0}}, 0}, {{{2, 3}, {2, 3}, {1, 0}}, 0}, {oneWithTwoStars, 2}, {AllCleared(), 3}};
    Open<WorldMap>("WorldMap");
    Play();
    EXPECT_TRUE(IsShown("city1/bg"));
    for (const auto& [maps, stars] : cases) {
        Reach(maps);
        Tap("btnModel1");
        EXPECT_FALSE(IsShown("city1/bg"));
        EXPECT_EQ(FullStars(), stars);
    }
    EXPECT_EQ(Text("city9999/sign/labName"), TextOf("OPEN_LEVEL", {{"#", 6}}));
    Shot("world_map");

    // Reach leaves the third status at 0, so the city is closed on this difficulty whatever was
    // cleared on the first: no stars, and a tap opens nothing.
    Tap("btnModel3");
    EXPECT_EQ(scenes.CurFubenLevel, FUBEN_LEVEL::DIFFICULT);
    EXPECT_FALSE(IsShown("city1/star1"));
    Tap("city1");
    EXPECT_FALSE(IsShown("FuBenWindow"));

    Tap("btnZJLiBao");
    Play();
    Shot("top_prizes");
}

TEST_F(Dungeons, ComingBackReopensTheCityOnceOnTheStoredDifficulty) {
    Reach({{2, 3}, {1, 0}}, 1);
    // The fixture starts on NORMAL, so the caption "Hard" can only come from this stored choice.
    LocalDataManager::Instance().SaveFuBenModel(0, FUBEN_LEVEL::MIDDLE);
    scenes.isBack = true;
    scenes.PreCityId = 1;
    Open<WorldMap>("WorldMap");
    Play();
    EXPECT_EQ(Text("btnModel/Label"), "Hard");

    Tap("FuBenWindow/head/corner/closeBtn");
    // Another difficulty redraws the cities but must not open the window again: the wish to come
    // back is used up by the first opening.
    Tap("btnModel1");
    EXPECT_FALSE(IsShown("FuBenWindow"));
}

TEST_F(Dungeons, PicksTheNewestOpenMapAndRedrawsForAnotherDifficulty) {
    // On the second difficulty just map 101 is open, so it is picked and a tap on 102 changes
    // nothing. On the first, 102 is cleared with two stars and 103 is the new one.
    Reach({{2, 3}, {2, 2}, {1, 0}}, 1);
    MapManager::Instance().GeMapVOById(1, 104)->isShow = false;
    scenes.CurFubenLevel = FUBEN_LEVEL::MIDDLE;
    OpenCity();
    EXPECT_FALSE(IsShown("content/104"));
    EXPECT_FALSE(IsShown("102/labPower"));
    Tap("content/102");
    EXPECT_EQ(Text("MapInfo/labName"), Text("101/labName"));
    EXPECT_EQ(Text("labRCLevel"), "Recommended level 21");

    Tap("btnModel");
    Play();
    Shot("difficulty");
    // Nothing is open on the third difficulty, so this tap leaves the picker standing.
    Tap("btn3");
    ASSERT_TRUE(IsShown("FuBenModelWindow"));
    Tap("btn1");
    EXPECT_TRUE(IsShown("102/labPower"));
    EXPECT_EQ(Text("102/labPower"), "Energy 5");
    EXPECT_TRUE(IsShown("102/star2") && !IsShown("102/star3") && IsShown("103/labNew"));
}

TEST_F(Dungeons, TheMapAndTheCityListFollowANewViewOfTheMapsAndKeepThePickedMap) {
    Reach({{2, 3}, {1, 0}});
    Open<WorldMap>("WorldMap");
    OpenCity();
    // Picks 101 although 102 is the newest open map. The next report opens 103, and a redraw that
    // picked the newest again would lose the player's choice.
    Tap("content/101");
    EXPECT_EQ(FullStars(), 0);
    EXPECT_FALSE(IsShown("103/labNew"));

    Reach({{2, 3}, {2, 3}, {1, 0}});
    Play();
    EXPECT_TRUE(IsShown("103/labNew"));
    EXPECT_EQ(Text("MapInfo/labName"), Text("101/labName")) << "the map picked stays picked";
    Reach(AllCleared());
    Play();
    EXPECT_EQ(FullStars(), 3);
}

TEST_F(Dungeons, StartsTheFightWithTheChosenFriends) {
    Reach({{2, 3}, {2, 2}, {1, 0}});
    // A friend left over from an earlier fight, which opening the city has to clear.
    FriendManager::Instance().FightFriends = {Make<PlayerBaseVo>()};
    OpenCity();
    Shot("dungeon");
    EXPECT_TRUE(FriendManager::Instance().FightFriends.empty());
    Tap("MapInfo/btnStart");
    Play();
    Shot("get_ready");

    const auto friends = Make<SCMD15600>();
    for (const int id : {7, 8, 9}) {
        friends->userList.push_back(
            Make<FriendVO>(FriendVO{.player_id = id, .nickname = "Ada", .sex = id % 2 + 1, .level = id}));
    }
    Deliver(NetWorkCMD::GET_FIGHT_FRIEND, friends);
    // Two friends fit, so the tap on 9 is refused with a tip. Tapping 7 again drops it and 8 moves
    // up to the first slot; levels equal ids here, so "Lv.8" tells who stands there.
    for (const char* row : {"ListContent/7", "ListContent/8", "ListContent/9"}) Tap(row);
    Shot("friends");
    EXPECT_EQ(Tip(), TextOf("FIGHT_FRIENDS_FULL"));
    Tap("ListContent/7");
    EXPECT_EQ(Text("slot1/level"), "Lv.8");
    EXPECT_FALSE(IsShown("slot2/level"));

    Tap("Other/btnStart");
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayTimes, 0) << "it waits for the friends' records";
    const auto records = Make<SCMD30015>();
    records->playerList = {Make<PlayerBaseVo>()};
    Deliver(NetWorkCMD::GET_FIGHT_FRIEND_DETAIL, records);
    EXPECT_EQ(FriendManager::Instance().FightFriends.size(), 1);
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayTimes, 1);
    EXPECT_EQ(scenes.CurMapId, 103);
    EXPECT_EQ(LocalDataManager::Instance().GetFuBenModel(0), FUBEN_LEVEL::NORMAL);
}

TEST_F(Dungeons, BackFromGettingReadyBringsTheListAgain) {
    Reach({{2, 3}, {2, 3}, {1, 0}});
    OpenCity();
    const std::string first = fmt::format("content/{}", Maps().at(0)->id);
    const std::string newest = fmt::format("content/{}", Maps().at(2)->id);
    Tap("MapInfo/btnStart");
    Play();
    // While the player gets ready, the map list must not take taps. Closing the friend window
    // brings back the list and its start button and takes away the other one.
    EXPECT_FALSE(CanTap(first) || CanTap(newest));
    Tap("SelectFriendWindow/closeBtn");
    Play();
    EXPECT_TRUE(CanTap(first) && CanTap(newest) && CanTap("MapInfo/btnStart"));
    EXPECT_FALSE(CanTap("Other/btnStart"));
}

TEST_F(Dungeons, ACardOpensItsMapAndLeavesAGapForAnUnknownMonster) {
    const Shared<MapVO> map = MapManager::Instance().GeMapVOById(1, 101);
    // No monster has the id 77. Its place stays empty instead of being closed up: icons stand 120
    // apart, at -390 and -150, with the gap at -270.
    map->showMonster = "1001,77,1002";
    Open<FuBenItem>("MapCard")->SetData(MapManager::Instance().GetCityVOById(1), map);
    Play();
    EXPECT_EQ(Text("MapCard/labMp"), "Energy 5");
    Tap("MapCard");
    Play();
    Shot("map_panel");
    std::vector<float> places;
    for (const Ref<Node>& icon : At("boxMonster").Children()) places.push_back(icon->LocalPosition().x);
    EXPECT_THAT(places, testing::ElementsAre(-390, -150));

    Tap("btnInit");
    EXPECT_FALSE(IsShown("FubenMsgPanel"));
    EXPECT_EQ(scenes.CurMapId, 101);
}

}  // namespace
}  // namespace nightreap
