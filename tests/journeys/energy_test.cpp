#include <gmock/gmock.h>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/times.hpp"
#include "net/net_manager.hpp"
#include "support/online_journey.hpp"

namespace nightreap {
namespace {

using localserver::M;

/// The title bar's energy while the game also talks to a game server.
class TitleBarEnergy : public support::OnlineJourney {
protected:
    static int PerPoint() { return MapManager::Instance().EnergyTime() * 60; }

    /// The points that the bar shows.
    int Shown() const { return engine::ParseInt(engine::Split(Text("MainInfoWindow/value3/labValue"), '/').at(0)); }

    /// The countdown to the next point that the bar shows, in seconds.
    int SecondsToThePoint() const {
        const std::string slot = Text("MainInfoWindow/value3/labValue");
        const std::vector<std::string> clock = engine::Split(slot.substr(slot.find(']') + 1, 5), ':');
        return engine::ParseInt(clock.at(0)) * 60 + engine::ParseInt(clock.at(1));
    }

    /// The Unix second at which the local server's restore clock started.
    static int64_t Since() { return M("player").record().Long("energy_time"); }

    /// The seconds since the local server's restore clock started; below 0 after the computer's clock went back.
    static int64_t Elapsed() { return localserver::time() - Since(); }

    /// The points that the player would have on entering a fight now.
    static int Counted() {
        const localserver::Row& player = M("player").record();
        const int64_t back = Since() > 0 && Elapsed() > 0 ? Elapsed() / PerPoint() : 0;
        return static_cast<int>(std::min<int64_t>(player.Real("energy") + back, player.Int("max_energy")));
    }

    /// The server's seconds to its next point.
    static int ServersSecondsToThePoint() {
        return static_cast<int>(Elapsed() < 0 ? PerPoint() - Elapsed() : PerPoint() - Elapsed() % PerPoint());
    }

    void Order(std::string_view path) {
        Tap(path);
        WaitUntil([] { return NetManager::Instance().IsIdle(); });
        Wait(0.5f);
    }

    void Back() { Tap("MainInfoWindow/btnBack"); }

    /// Some windows put other values in the energy's slot.
    bool ShowsEnergy() const {
        const std::string slot = Text("MainInfoWindow/value3/labValue");
        const auto max = fmt::format("/{}", RoleManager::Instance().roleBaseInfo()->max_energy);
        return slot.find(max) != std::string::npos && engine::TryParseInt(slot.substr(0, slot.find('/')));
    }

    /// The bar has lost no point and shows none that the player lacks.
    void Check(const std::string& step) {
        if (!ShowsEnergy()) return;
        const int shown = Shown();
        EXPECT_GE(shown, lastShown_) << "after " << step;
        EXPECT_LE(shown, Counted()) << "after " << step;
        lastShown_ = shown;
    }

    /// The bar shows what the server counts, to the second.
    void ExpectTheServersCount(const std::string& step) {
        EXPECT_EQ(Shown(), Counted()) << step;
        EXPECT_EQ(SecondsToThePoint(), ServersSecondsToThePoint()) << step;
    }

    /// With a mail to take and a gun to claim, the first point comes back on the bar's clock.
    void GetAPointBackAtHome() {
        support::StageSave({.level = 20, .gold = 50'000, .energy = 20, .items = {{40100, 3}}, .mailAwards = {"1|500"}});
        GoHome();
        Check("home");
        MoveWallClock(PerPoint() - 30);
        Wait(40);
        Check("the first point");
        EXPECT_EQ(Shown(), 21);
    }

    void TakeTheMailAndClaimTheGun() {
        Tap("HomeInfoWindow/btnMail");
        Tap("btnRongYu");
        Order("MailWindow/btnGetAllGoods");
        Check("the mail");
        Dismiss("GetGoodsWin");
        Snap("mail");
        Tap("MailWindow/closeBtn");

        Visit("yifugui01");
        Order("TuJianGunItem_40100/btnAward");
        Check("the claim");
        Dismiss("GetGoodsWin");
        Snap("claim");
        Back();
    }

    /// With 20 points, from the moment that the restore clock starts.
    void StayAtHomeForAPeriodDividedBy(int parts) {
        support::StageSave({.level = 20, .energy = 20});
        GoHome();
        MoveWallClock(PerPoint() / parts);
        Wait(1);
    }

    void EnterAFightAndLeaveIt() {
        Visit("ditu01");
        Tap("city1");
        Tap("MapInfo/btnStart");
        Order("Other/btnStart");
        Await("ControlPanelWindow", 60);
        AwaitGone("SceneLoadingWnd");
        Wait(5);
        Tap("ControlPanelWindow/btnFuBen");
        Tap("ExitWindow/btnExit");
        Await("MainInfoWindow", 60);
        AwaitGone("SceneLoadingWnd");
        Wait(0.1f);
    }

    int lastShown_ = 0;
};

TEST_F(TitleBarEnergy, KeepsThePointsThatCameBackAcrossReplies) {
    GetAPointBackAtHome();
    Snap("a-point-back");
    TakeTheMailAndClaimTheGun();

    // The next point comes within the minute.
    MoveWallClock(SecondsToThePoint() - 30);
    for (int second = 5; second <= 60; second += 5) {
        Wait(5);
        Check(fmt::format("{} s of waiting", second));
    }
    EXPECT_EQ(Shown(), 22);
    Snap("a-minute-later");
    EXPECT_EQ(RoleManager::Instance().roleBaseInfo()->energy, 22);
}

TEST_F(TitleBarEnergy, NoDoorAtHomeTakesAPointBackOrShowsOneTooMany) {
    GetAPointBackAtHome();

    Tap("HomeInfoWindow/btnArena");
    Await("ArenaWindow/ListContent/avatar");
    Wait(0.5f);
    Check("the ladder");
    Back();
    Check("leaving the ladder");

    Tap("HomeInfoWindow/btnRank");
    Await("listContent2/1007");
    Check("the rankings");
    Order("listContent2/1002");
    Await("UserInfoWindow/labName");
    Check("the profile");
    Tap("UserInfoWindow/closeBtn");
    Back();

    Tap("HomeInfoWindow/btnTask");
    Await("TaskWindow");
    Wait(1);
    Check("the tasks");
    Back();

    Tap("HomeInfoWindow/btnUChallenge");
    Await("ChallengeWindow/ListContent/avatar");
    Wait(0.5f);
    Check("the wave challenge");
    Back();

    TakeTheMailAndClaimTheGun();

    Visit("qiangba");
    Tap("SkillListItem[0]");
    Order("SkillWindow/btnUpgrd");
    Check("the skills");
    Back();

    Visit("shubao01");
    Await("BagBgWindow");
    Wait(1);
    Check("the bag");
    Back();
    Snap("after-every-door");
    Check("home again");
    ExpectTheServersCount("home again");
}

TEST_F(TitleBarEnergy, ARestartMidPeriodKeepsTheServersCountdown) {
    StayAtHomeForAPeriodDividedBy(2);
    ExpectTheServersCount("half a period at home");

    Quit();
    GoHome();
    ExpectTheServersCount("after the restart");
    MoveWallClock(PerPoint() / 2);
    Wait(2);
    ExpectTheServersCount("half a period more");
    EXPECT_EQ(Shown(), 21);
    Snap("after-the-restart");
}

TEST_F(TitleBarEnergy, AClockSetBackOrForwardShowsNoPointThatTheServerDoesNotCount) {
    struct Move {
        int periods, seconds;
    };
    for (const Move move : {Move{0, -30}, Move{-1, -1}, Move{-10, 0}, Move{5, 7}}) {
        StayAtHomeForAPeriodDividedBy(3);
        const int seconds = move.periods * PerPoint() + move.seconds;
        SCOPED_TRACE(fmt::format("the clock moved by {} s", seconds));
        lastShown_ = Shown();
        MoveWallClock(seconds);
        Wait(1);
        Check("the clock moved at home");

        // The next reply that names the energy, here a login.
        Quit();
        GoHome();
        ExpectTheServersCount("after the restart");
        MoveWallClock(SecondsToThePoint() - 2);
        for (int second = 1; second <= 4; ++second) {
            Wait(1);
            ExpectTheServersCount(fmt::format("{} s before the next point", 2 - second));
        }
        Snap(fmt::format("moved-{}", seconds));
        Quit();
    }
}

TEST_F(TitleBarEnergy, AfterAFightTheCountdownGoesOnWhereTheServersPeriodStands) {
    StayAtHomeForAPeriodDividedBy(3);
    const int before = Shown();

    EnterAFightAndLeaveIt();
    EXPECT_LT(Shown(), before) << "the fight was paid";
    ExpectTheServersCount("back from the fight");
    EXPECT_LT(SecondsToThePoint(), PerPoint() - PerPoint() / 3 + 1);
    Snap("after-a-fight");

    // At every moment, across the point too.
    MoveWallClock(SecondsToThePoint() - 3);
    for (int tenth = 1; tenth <= 50; ++tenth) {
        Wait(0.1f);
        ExpectTheServersCount(fmt::format("{} s before the next point", 3 - tenth * 0.1f));
    }
}

}  // namespace
}  // namespace nightreap
