/*
 * Walks the start of the game as a player does: from the title window to the role room and on to
 * the tutorial map, or, with a staged save, from the title straight to the hub. The first two
 * tests stage no save, which is why the title leads them to CreateRoleWindow, and they share the
 * helpers of the fixture. The last two stage a save and check when the title is left and when the
 * player is sent back to it. State is kept in singletons, so what a test stages has to be in place
 * before Start or GoHome.
 */
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "support/journey.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace nightreap;

class FirstStart : public support::Journey {
protected:
    void EnterTheRoleRoom() {
        Start();
        Await("StartWindow");
        Wait(1);
        Snap("title");
        Tap("satrtGameBtn");
        Await("CreateRoleWindow");
    }

    /// Replaces the suggested name.
    void TypeName(std::string_view name) {
        // The tap gives the field the keyboard. Press and release then get a frame each, so that
        // one pass deletes one character, and the loop ends when the field reads empty. An empty
        // name leaves it so.
        Tap("CreateRoleWindow/field");
        while (!Text("roleName").empty()) {
            engine::Input::Instance().PressKey(engine::Key::Backspace);
            Frame();
            engine::Input::Instance().ReleaseKey(engine::Key::Backspace);
            Frame();
        }
        if (!name.empty()) Type(name);
    }

    bool TutorialIsRequested() {
        return WaitUntil([] { return SceneManager::Instance().CurMapId == SceneManager::kTutorialMapId; }, 5);
    }

    static const PlayerBaseVo& Player() { return *RoleManager::Instance().roleBaseInfo(); }
};

TEST_F(FirstStart, ANewPlayerPicksAPodAndANameAndIsSentToTheTutorial) {
    // A leftover from an earlier player: creating a role has to bring this 3 back to the 1 read at
    // the end.
    LocalDataManager::Instance().SaveFuBenModel(1, 3);
    EnterTheRoleRoom();
    Wait(2);
    EXPECT_FALSE(IsShown("shuigangXZ")) << "nothing is picked while the camera comes in";
    Await("sysshuigang/shuigangXZ", 1);

    const std::string suggested = Text("roleName");
    // Tapping the pod that is already picked keeps the suggestion, while changing pods brings
    // another name.
    Tap("sysshuigang");
    EXPECT_EQ(Text("roleName"), suggested);
    Tap("sysshuigang2");
    EXPECT_TRUE(IsShown("sysshuigang2/shuigangXZ"));
    EXPECT_FALSE(IsShown("sysshuigang/shuigangXZ"));
    EXPECT_NE(Text("roleName"), suggested);

    TypeName(" Robin ");
    Snap("role");
    Tap("createRoleBtn");
    // This tap comes after the role was asked for, so it must change neither the pod nor the sex
    // that is stored.
    Tap("sysshuigang");
    Wait(2.5f);
    EXPECT_TRUE(IsShown("sysshuigang2/penqi"));
    ASSERT_TRUE(TutorialIsRequested());
    EXPECT_EQ(Player().name, "Robin");
    EXPECT_EQ(Player().sex, SexType::GIRL);
    EXPECT_EQ(LocalDataManager::Instance().GetFuBenModel(1), 1);
    EXPECT_FALSE(IsShown("NetErrorWindow"));
}

TEST_F(FirstStart, ABlankNameIsRefusedAndALongForeignOneIsCutAndKept) {
    EnterTheRoleRoom();
    Await("CreateRoleWindow/titleGo");
    TypeName("  ");
    Tap("createRoleBtn");
    Await("FlowFontTips", 5);

    // Three ideographs, five marks, two letters, an emoji and an x make 12 code points, so the cut
    // at 12 falls just before the 200 added letters.
    const std::string name = "夜行者\"\\[-]Ωß🧟x";
    TypeName(name + std::string(200, 'x'));
    EXPECT_EQ(Text("roleName"), engine::Truncate(name, 12));
    Tap("createRoleBtn");
    Wait(0.3f);
    EXPECT_EQ(Player().name, engine::Truncate(name, 12)) << "a second attempt is sent at once";

    Restart();
    Await("StartWindow");
    Tap("satrtGameBtn");
    ASSERT_TRUE(TutorialIsRequested());
    EXPECT_EQ(Player().name, engine::Truncate(name, 12));
}

TEST_F(FirstStart, ATitleLeftOpenOverMidnightSendsNoLoginUntilItIsTapped) {
    support::StageSave();
    MoveWallClock({2026, 3, 15, 23, 59, 50});
    Start();
    Await("StartWindow");
    MoveWallClock({2026, 3, 16, 0, 0, 10});
    Wait(2);
    EXPECT_TRUE(IsShown("StartWindow"));
    Tap("satrtGameBtn");
    Await("MainInfoWindow");
}

TEST_F(FirstStart, AServerThatHasForgottenThePlayerSendsThemBackToTheTitle) {
    // Atomic because the handler can run on a thread of the server, and declared before the server
    // so that it outlives the handler that refers to it.
    std::atomic<bool> forgotten = true;
    const support::LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
        response.set_content(forgotten ? R"({"error":"NOT_LOGIN"})" : "{}", "application/json");
    });
    support::StageSave();
    LocalDataManager::Instance().SaveHomeURL(server.Url());
    GoHome();
    Await("AlertWin");
    // The hub asks twice more meanwhile.
    Wait(25);
    // Further refusals must not stack further boxes on the one that is open.
    EXPECT_EQ(CurrentScene()->modelWinList.size(), 1u);
    Snap("signed-out");

    forgotten = false;
    Tap("AlertWin/OkBtn");
    Await("StartWindow");
    EXPECT_FALSE(IsShown("MainInfoWindow") || IsShown("HUDText_") || IsShown("SceneLoadingWnd"));
    Wait(1);
    Snap("title-again");
    Tap("satrtGameBtn");
    Await("MainInfoWindow");
}

}  // namespace
