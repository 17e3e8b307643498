/*
 * Follows a scene switch from the server's enter reply through loading and building to a running
 * scene. An accepted reply makes the switcher call makeScene, which also stores the new
 * NotingScene in scene; the frames played afterwards load the level, add the waiting records and
 * report percentages into progress. Grant stops right after the reply, so a test can step in
 * before the build, while Enter plays on. The managers are singletons that outlive a scene, which
 * is why the last test counts what repeated switches leave in them.
 */
#include "engine/core/time.hpp"
#include "game/base/camera/camera_shake.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/base_window.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "support/engine_test.hpp"
#include "support/fake_battle_kit.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

constexpr int kCity = 77;
constexpr int kStreet = 7701;
// Stands in the city's table, but the level 9099 it names cannot be loaded.
constexpr int kMapWithoutLevel = 7702;
constexpr int kSomeCommand = 20004;

// Writes down each call the switcher makes, in order. Initialize notes "built", which marks the
// end of the build, and monsters are noted with their ids so that the numbering can be checked.
class NotingScene final : public GameScene {
public:
    void Initialize() override { notes.push_back("built"); }
    void OnAddPlayer(Shared<PlayerBaseVo>) override { notes.push_back("player"); }
    void OnAddNPC(Shared<NPCVo>) override { notes.push_back("npc"); }
    void OnAddMonster(Shared<MonsterVo> monster) override { notes.push_back(fmt::format("monster {}", monster->id)); }
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>&) override { notes.push_back(std::to_string(cmd)); }

    std::vector<std::string> notes;
};

class SceneSwitch : public support::WindowTest {
protected:
    SceneSwitch() {
        // Plugged in before any test creates a scene.
        Socket<BattleKit>::Plug(Make<support::FakeBattleKit>());
        const auto city = Make<CityVO>();
        for (const auto& [id, level] : {std::pair{kStreet, 9001}, {kMapWithoutLevel, 9099}}) {
            city->maps.push_back(Make<MapVO>(MapVO{.id = id, .resid = level, .type = GameSenceType::MMO_SENCE}));
        }
        MapManager::Instance().CityDic.Set(kCity, city);
        // The same object goes to the switcher and to the fixture, so a test can read the notes of
        // the scene that is really running.
        makeScene = [this] { return scene = Make<NotingScene>(); };
        switcher.buildScence = "Scouting the area ";
        switcher.OnLoadingSenceDelegateEvent.Add(this, [this](const std::string&, int p) { progress.push_back(p); });
    }

    // Delivers the enter reply without playing a frame. The city is set first because the map is
    // looked up among that city's maps. A result of 1 lets the player in and 0 refuses.
    void Grant(int mapId, int result = 1) {
        switcher.CurCityId = kCity;
        const auto reply = Make<SCMD12005>();
        reply->result = result;
        reply->sceneid = mapId;
        reply->reviveCost = 20;
        Deliver(NetWorkCMD::ENTER_SCENE, reply);
    }

    void Enter(int mapId = kStreet) {
        Grant(mapId);
        Play();
    }

    /// A monster that is no longer in the scene's dictionaries, as while it falls.
    void KillAMonster() {
        Node& body = Node::Create("Monster");
        Node::Create("headText", body);
        auto& monster = body.Add<Character>();
        monster.SetDataVo(Make<LiveThingVo>());
        scene->MonsterDic.Set(1, monster);
        Play(0.1f);
        monster.ShowPText("Last words");
        // No frame is played after the death, so the fall and the floating text are still under
        // way when the caller switches scenes.
        scene->OnMonsterDeath(1);
    }

    // Adds up the handlers on events that outlive a scene; a scene or window that fails to take
    // its own off makes the sum grow.
    int HandlerCount() const {
        return main->OnUpdateDelegateEvent.Count() + main->OnFixedUpdateDelegateEvent.Count() +
               NetManager::Instance().OnReceiveServerData.Count() + switcher.OnLoadingSenceDelegateEvent.Count() +
               switcher.OnReceiveServerDataDelegate.Count() + switcher.OnAddMonsterDelegateEvent.Count() +
               RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Count();
    }

    SceneManager& switcher = SceneManager::Instance();
    Shared<NotingScene> scene;
    std::vector<int> progress;
};

TEST_F(SceneSwitch, ARequestLoadsTheSceneBehindTheLoadingWindowAndHoldsRepliesMeanwhile) {
    local->replies[NetWorkCMD::ENTER_SCENE] = R"({"result": 1, "sceneid": 7701, "revivecost": 30})";
    const Shared<GameScene> old = CurrentScene();
    switcher.CurFubenLevel = 2;
    switcher.RequestEnterScence(kCity, kStreet);
    // Stops at the first frame that has the new scene, while the loading window is still up; 50
    // frames are the limit if it does not come.
    for (int frame = 0; frame < 50 && !scene; ++frame) Play(engine::Time::kFixedStep);

    ASSERT_EQ(CurrentScene(), scene.Get());
    EXPECT_EQ(local->commands.back().data.As<CCMD12005>()->model, 2);
    EXPECT_FALSE(old->IsAlive);
    EXPECT_TRUE(IsShown("SceneLoadingWnd"));
    // The percentage is put straight after the given text, so the space before the bracket is the
    // one that ends buildScence.
    switcher.LoadingSenceProgres(switcher.buildScence, 42);
    EXPECT_EQ(Text("SceneLoadingWnd/Anchor/labMessage"), "Scouting the area (42%)");
    Shot("scene_loading");
    // Both replies arrive during loading. The scene gets the second one after it is built, and the
    // user info does not appear in its notes at all.
    for (const int cmd : {int{NetWorkCMD::GET_USER_INFO}, kSomeCommand}) {
        NetManager::Instance().PushReviceData(cmd, Make<BaseCommand>());
    }

    Play();
    EXPECT_THAT(scene->notes, ElementsAre("built", "20004"));
    EXPECT_THAT(std::vector(progress.end() - 3, progress.end()), ElementsAre(0, 99, 100));
    EXPECT_TRUE(Node::FindInScene("Street"));
    EXPECT_FALSE(Node::FindInScene("SceneLoadingWnd"));
    EXPECT_EQ(switcher.reviveCost, 30);
    EXPECT_EQ(scene->SceneWidth, 300);
}

TEST_F(SceneSwitch, TheBuildAddsOneRecordAFrame) {
    Grant(kStreet);
    // The records are put in after the grant and before the first frame, so they wait for the
    // build. The order of adding does not matter: the player comes first, then the monster, then
    // the NPC.
    switcher.NPCDic.Set(1, Make<NPCVo>());
    switcher.MonsterDic.Set(1, Make<MonsterVo>());
    switcher.PlayerDic.Set(1, Make<PlayerBaseVo>());
    while (!scene->Loaded) Play(engine::Time::kFixedStep);
    EXPECT_THAT(scene->notes, ElementsAre("player"));
    Play();
    EXPECT_THAT(scene->notes, ElementsAre("player", "monster 0", "npc", "built"));
    // Three records give 0, 33, 66 and 100, rounded down. The closing 99 and 100 also come for a
    // scene without records.
    EXPECT_THAT(std::vector(progress.end() - 6, progress.end()), ElementsAre(0, 33, 66, 100, 99, 100));
}

TEST_F(SceneSwitch, ARefusedOrUnknownSceneLeavesTheRunningOneAttachedAndIsToldAsRefused) {
    int refusals = 0;
    switcher.IntoSenceFailedDelegateEvent.Add([&] { ++refusals; });
    // A refusal creates no scene, so makeScene is not called and scene stays empty.
    Grant(kStreet, 0);
    EXPECT_EQ(main->gameState, GameState::ENTER_SENCE);
    EXPECT_FALSE(scene);
    EXPECT_EQ(refusals, 1);

    Enter();
    const Shared<NotingScene> running = scene;
    // The reply accepts, but no table knows map 4242. The error names the map, and the failure is
    // told through the same event as a refusal.
    Grant(4242);
    EXPECT_TRUE(support::TakeError("4242"));
    EXPECT_EQ(refusals, 2) << "what asked for it must hear of it";
    // Reaching the old scene's notes proves that it still receives replies after the failed
    // switch.
    NetManager::Instance().PushReviceData(kSomeCommand, Make<BaseCommand>());
    Play();
    EXPECT_EQ(CurrentScene(), running.Get());
    EXPECT_EQ(running->notes.back(), "20004");
}

TEST_F(SceneSwitch, HomeNeedsNoTable) {
    // Without the fixture's factory the switcher creates the scene by itself.
    makeScene = nullptr;
    Grant(SceneManager::kHomeMapId);
    EXPECT_EQ(switcher.CurSceneInfoVo->resId, "100");
    EXPECT_EQ(switcher.CurSceneInfoVo->type, GameSenceType::CITY_SENCE);
}

TEST_F(SceneSwitch, AMissingLevelIsNamedAndTheSceneIsBuiltAllTheSame) {
    Enter(kMapWithoutLevel);
    EXPECT_TRUE(support::TakeError("9099"));
    EXPECT_THAT(scene->notes, ElementsAre("built"));
    // The loading window must go even though the level failed, or it would cover the scene for
    // good.
    EXPECT_FALSE(switcher.SceneLoadingShowing());
}

TEST_F(SceneSwitch, MonsterIdsStartAnewInEachScene) {
    const int known = MonsterManager::Instance().monsterDict.Keys().front();
    for (int visit = 0; visit < 2; ++visit) {
        Enter();
        // The unknown type -1 adds no monster and uses up no id, so the two known ones get 101 and
        // 102. The second visit starts at 101 again.
        for (const int type : {known, -1, known}) switcher.OnAddMonster({.c_typeId = type, .h_lev = 1});
        EXPECT_THAT(scene->notes, ElementsAre("built", "monster 101", "monster 102"));
    }
    switcher.RemoveMonster(101);
    EXPECT_THAT(switcher.MonsterDic.Keys(), ElementsAre(102));
}

TEST_F(SceneSwitch, ASwitchClosesBoxesUnansweredAndTheNextLogOutStillAsks) {
    Enter();
    switcher.isLogin = true;
    switcher.OnLogout();
    // Asking twice opens one box, as the list of modal windows shows.
    switcher.OnLogout();
    EXPECT_EQ(scene->modelWinList.size(), 1u);
    Enter();
    EXPECT_FALSE(IsShown("AlertWin"));
    EXPECT_EQ(logouts, 0);

    engine::Time::SetScale(0);
    // If the box closed by the switch still counted as open, this call would show nothing. The
    // time scale of 0 must not stop the box from working, and confirming sets it back to 1.
    switcher.OnLogout();
    Play();
    Tap("OkBtn");
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SceneSwitch, ManySwitchesInTheThickOfThingsLeaveNothingBehind) {
    Enter();
    GameScene::ShowLoading(true);
    Enter();
    // Counted after two entries and one use of the loading indicator, so that what is created once
    // and kept belongs to the starting values.
    const int nodes = Node::LiveCount();
    const int objects = Object::LiveCount();
    const int handlers = HandlerCount();

    for (int round = 0; round < 25; ++round) {
        // Each round leaves a shaking camera, a falling monster, two open windows and a message
        // behind for the switch to clear away.
        Node& camera = *scene->AddSenceItem("Prefab/Camera", {});
        CameraShakeManager::Instance().SetCamera(camera);
        CameraShakeManager::Instance().Play(0, XYZ::Y, 0.3f, 0.02f, 0);
        KillAMonster();
        Open<BaseWindow>("fixture/Plain")->ListenToReplies();
        // Fails the test if the switch closes the window as a player would, since disposing must
        // not raise the close event.
        Open<BaseWindow>("fixture/Full")->OnCloseEvent.Add([] { ADD_FAILURE() << "a disposed window tells nobody"; });
        scene->AlertMessageTip("Going");
        Enter();
        // The camera went with the old scene, so this shake has nothing left to move and must cope
        // with that.
        CameraShakeManager::Instance().Play(5, XYZ::Y, 0.3f, 0.02f, 1);
    }
    // The counts must match exactly after 25 rounds, so even one node, handler or object left over
    // in each round would show.
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_EQ(HandlerCount(), handlers);
    EXPECT_EQ(Object::LiveCount(), objects);
}

}  // namespace
}  // namespace nightreap
