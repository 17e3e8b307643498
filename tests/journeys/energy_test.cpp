#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/tables/table_store.hpp"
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

    /// The points that the player would have on entering a fight now.
    static int Counted() {
        const localserver::Row& player = M("player").record();
        const int64_t since = player.Long("energy_time");
        const int64_t back = since > 0 ? (engine::WallClock::UnixSeconds() - since) / PerPoint() : 0;
        return static_cast<int>(std::min<int64_t>(player.Real("energy") + back, player.Int("max_energy")));
    }

    void Order(std::string_view path) {
        Tap(path);
        WaitUntil([] { return NetManager::Instance().IsIdle(); });
        Wait(0.5f);
    }

    /// The bar has lost no point and shows none that the player lacks.
    void Check(const std::string& step) {
        const int shown = Shown();
        EXPECT_GE(shown, lastShown_) << "after " << step;
        EXPECT_LE(shown, Counted()) << "after " << step;
        lastShown_ = shown;
    }

    int lastShown_ = 0;
};

TEST_F(TitleBarEnergy, KeepsThePointsThatCameBackAcrossReplies) {
    support::StageSave({.level = 20, .energy = 20, .items = {{40100, 3}}, .mailAwards = {"1|500"}});
    GoHome();
    Check("home");

    MoveWallClock(PerPoint() - 30);
    Wait(40);
    Check("the first point");
    EXPECT_EQ(Shown(), 21);
    Snap("a-point-back");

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
    Tap("MainInfoWindow/btnBack");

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

}  // namespace
}  // namespace nightreap
