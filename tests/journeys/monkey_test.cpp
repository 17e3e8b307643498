#include "drive/monkey.hpp"

#include <gmock/gmock.h>

#include "battle/home/home_scene.hpp"
#include "drive/fight.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/panel.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/window_base.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "support/online_journey.hpp"

namespace nightreap {
namespace {

using support::StagedSave;

/// Every feature is open, and there is something to use each one on.
StagedSave RichSave() {
    StagedSave save{.level = 30, .gold = 5'000'000, .cash = 200'000, .honour = 5000, .energy = 900, .friendship = 500};
    for (const int gear : {40000, 40100, 40200, 40300, 20002, 21003, 22001, 23002, 43002, 43103, 43201, 43403, 43502}) {
        save.items.push_back({.goodsId = gear, .star = 1 + gear / 100 % 5});
    }
    for (const int supply : {10000, 10006, 10007, 11001, 12001, 13001, 14001, 14002, 50095, 50096, 50097, 50098}) {
        save.items.push_back({.goodsId = supply, .count = 40});
    }
    save.clearedUpTo = StagedSave::kEveryMap;
    save.clearedDifficulty = 2;
    save.mailAwards = {"1|500", "40100|3|1", ""};
    return save;
}

/// Most features are locked, the guide still has things to say, and nearly everything is too dear.
StagedSave PoorSave() {
    return {.level = 3, .gold = 0, .cash = 0, .energy = 12, .guide = StagedSave::Guide::TutorialDone};
}

struct Rampage {
    bool rich;
    bool withServer;
    int seed;
    int touches;
};

/// For a failure to name its seed.
void PrintTo(const Rampage& rampage, std::ostream* out) {
    *out << fmt::format("{} save, {}, seed {}, {} touches", rampage.rich ? "rich" : "poor",
                        rampage.withServer ? "online" : "offline", rampage.seed, rampage.touches);
}

class Monkey : public support::OnlineJourney, public testing::WithParamInterface<Rampage> {
protected:
    /// From the hub a monkey strays into the same few windows, so each round begins at a random door, or in a fight.
    void HeadSomewhere() {
        constexpr std::array kDoors{"shubao01",      "ditu01",       "ditu01",   "ditu01",   "qiangba",
                                    "daojuxiangzi",  "wangge01",     "jiazi01",  "zuozi02",  "beizi01",
                                    "yifugui01",     "gongzuotai01", "btnArena", "btnArena", "btnUChallenge",
                                    "btnUChallenge", "btnChat",      "btnRank",  "btnTask",  "btnMail",
                                    "btnRotary",     "btnSetting"};
        const std::string_view door = kDoors[engine::Random::Range(0, static_cast<int>(kDoors.size()))];
        if (!IsAtTheHub()) return;
        if (!door.starts_with("btn")) PanTo(door);
        if (CanTap(door)) Tap(door);
        if (!IsShown("WorldMap") || engine::Random::Value() < 0.3f) return;
        for (const char* step : {"WorldMap/city1", "content/101", "MapInfo/btnStart", "Other/btnStart"}) {
            if (WaitUntil([&] { return CanTap(step); }, 2)) Tap(step);
        }
    }

    void CountTheWindows() {
        for (const Ref<Node>& window : Await("2DRoot/Windows").Children()) {
            if (window->IsActive()) ++touchesByWindow[window->name];
        }
    }

    void Touch(int count) {
        while (count-- > 0) {
            CountTheWindows();
            monkey.Touch();
        }
    }

    bool IsAtTheHub() const {
        return HomeScene::Current() && CurrentScene()->modelWinList.empty() && CanTap("HomeInfoWindow/btnTask");
    }

    /// Takes the ways out that a player would see. Where there is none, any touch may be the one that leads on.
    bool FindTheWayHome() {
        constexpr int kMostTouches = 200;
        constexpr std::array kWaysOut{"btnExit",   "btnClose", "closeBtn", "CancleBtn",   "btnCancel",
                                      "btnGiveUp", "btnBack",  "btnFuBen", "satrtGameBtn"};
        for (int touch = 0; touch < kMostTouches; ++touch) {
            Wait(1);
            if (IsAtTheHub() && !WaitUntil([&] { return !IsAtTheHub(); }, 1)) return true;
            const auto way = std::ranges::find_if(kWaysOut, [&](const char* path) { return CanTap(path); });
            if (way != kWaysOut.end()) {
                Tap(*way);
            } else if (touch % 2 == 0) {
                TapAnywhere();
            } else {
                monkey.Touch();
            }
        }
        return false;
    }

    /// The room can be in view and yet be deaf, or time can have been left standing.
    void ExpectTheRoomToAnswer() {
        Visit("shubao01");
        Await("BagBgWindow", 3);
        Tap("MainInfoWindow/btnBack");
        AwaitGone("BagBgWindow", 3);
    }

    /// Also after a failure, when a rerun of the seed must count the same.
    void TearDown() override {
        for (const auto& [window, touches] : touchesByWindow) std::cout << window << ": " << touches << '\n';
        OnlineJourney::TearDown();
    }

    drive::Monkey monkey{*this};
    std::map<std::string, int> touchesByWindow;
};

TEST_P(Monkey, BreaksNothingAndAlwaysLeavesAWayHome) {
    constexpr int kTouchesARound = 50;
    const Rampage& rampage = GetParam();
    if (!rampage.withServer) StopServer();
    support::StageSave(rampage.rich ? RichSave() : PoorSave());
    offerCheckIn = true;
    engine::Random::Seed(rampage.seed);
    GoHome();

    for (int done = 0; done < rampage.touches; done += kTouchesARound) {
        SCOPED_TRACE(fmt::format("the round after {} touches", done));
        HeadSomewhere();
        Touch(kTouchesARound / 2);
        // Left to itself a monkey seldom sees the end of a fight.
        if (IsShown("Joystick") && engine::Random::Value() < 0.5f) drive::Fight(*this, 90);
        Touch(kTouchesARound / 2);
        ASSERT_TRUE(FindTheWayHome());
        ExpectTheRoomToAnswer();
        EXPECT_THAT(support::TakeErrors(), testing::IsEmpty());
        MoveWallClock(3600);
        if ((done + kTouchesARound) % 1000 == 0) std::cout << done + kTouchesARound << " touches" << std::endl;
    }
    Quit();
    GoHome();
}

auto Rampages(int seeds, int touches) {
    std::vector<Rampage> all;
    for (int i = 0; i < 4 * seeds; ++i) all.push_back({i % 2 == 0, i % 4 < 2, i + 1, touches});
    return testing::ValuesIn(all);
}

std::string NameOfRampage(const testing::TestParamInfo<Rampage>& info) {
    const Rampage& rampage = info.param;
    return fmt::format("{}{}Seed{}", rampage.rich ? "Rich" : "Poor", rampage.withServer ? "Online" : "Offline",
                       rampage.seed);
}

INSTANTIATE_TEST_SUITE_P(Brief, Monkey, Rampages(1, 100), NameOfRampage);
INSTANTIATE_TEST_SUITE_P(Long, Monkey, Rampages(3, 20'000), NameOfRampage);

/// A monkey that is taken back to the draw each round, which hides the title bar while it reveals a prize.
class MonkeyAtTheDraw : public Monkey {
protected:
    /// The open full-screen windows, which the title bar names, the one in front first. A tip or a box may stand over
    /// them for a moment.
    std::vector<Ref<Node>> FullScreenWindows() {
        std::vector<std::pair<int, Ref<Node>>> open;
        int order = 0;
        for (const Ref<Node>& window : Await("2DRoot/Windows").Children()) {
            const Ref<engine::ui::Panel> panel = window->Get<engine::ui::Panel>();
            const Ref<WindowBase> base = window->Get<WindowBase>();
            if (!panel || !base || !base->isFullWin || !window->IsActive() || window->IsLeaving()) continue;
            // At equal depth the later one is in front.
            open.emplace_back(panel->depth * 1000 + order++, window);
        }
        std::ranges::sort(open, std::greater(), &std::pair<int, Ref<Node>>::first);
        std::vector<Ref<Node>> windows;
        for (const auto& [rank, window] : open) windows.push_back(window);
        return windows;
    }

    /// Else the player has neither the bar's back button nor its money, and may have no way out at all.
    void ExpectTheTitleBarUnlessTheDrawIsInFront() {
        const auto home = HomeScene::Current();
        if (!home || !home->mainInfoWindow || home->mainInfoWindow->Host().IsActive()) return;
        const std::vector<Ref<Node>> open = FullScreenWindows();
        if (!open.empty() && open.front()->name == "BetWindow") return;
        std::string names;
        for (const Ref<Node>& window : open) names += " " + window->name;
        ADD_FAILURE() << "The title bar is hidden, and the full-screen windows are, the front one first:" << names;
    }

    /// A draw that can be pressed, if any.
    std::optional<engine::Vec2> PressableDraw() {
        constexpr std::array kDraws{"BetWindow/betOneBtn", "BetWindow/betTenBtn", "BetWindow/betMaterailBtn"};
        std::vector<std::string_view> draws;
        for (const char* draw : kDraws) {
            if (CanTap(draw)) draws.push_back(draw);
        }
        if (draws.empty()) return std::nullopt;
        return PointOn(draws[engine::Random::Range(0, static_cast<int>(draws.size()))]);
    }

    /// The draw's reply races what a second finger opens in the same frame, which is one way to lose the bar. Its
    /// buttons can be pressed only between reveals, so the monkey takes most of those moments for a chord.
    void TouchAtTheDraw() {
        constexpr float kChordShare = 0.2f;
        constexpr float kChordShareOnADraw = 0.5f;
        const std::optional<engine::Vec2> draw = PressableDraw();
        if (draw && engine::Random::Value() < kChordShareOnADraw) return monkey.Chord(draw);
        engine::Random::Value() < kChordShare ? monkey.Chord() : monkey.Touch();
    }
};

TEST_P(MonkeyAtTheDraw, LeavesTheTitleBarHiddenOnlyBehindTheDraw) {
    constexpr int kTouchesARound = 50;
    const Rampage& rampage = GetParam();
    if (!rampage.withServer) StopServer();
    support::StageSave(RichSave());
    engine::Random::Seed(rampage.seed);
    GoHome();

    for (int done = 0; done < rampage.touches && !HasFailure(); done += kTouchesARound) {
        SCOPED_TRACE(fmt::format("the round after {} touches", done));
        for (int touch = 0; touch < kTouchesARound && !HasFailure(); ++touch) {
            // Back at the hub, the monkey goes straight back to the draw.
            if (IsAtTheHub()) Visit("zuozi02");
            CountTheWindows();
            TouchAtTheDraw();
            ExpectTheTitleBarUnlessTheDrawIsInFront();
        }
        ASSERT_TRUE(FindTheWayHome());
        ExpectTheTitleBarUnlessTheDrawIsInFront();
    }
}

auto RampagesAtTheDraw(int seeds, int touches) {
    std::vector<Rampage> all;
    for (int i = 0; i < seeds; ++i) all.push_back({true, i % 2 == 0, i + 1, touches});
    return testing::ValuesIn(all);
}

INSTANTIATE_TEST_SUITE_P(Brief, MonkeyAtTheDraw, RampagesAtTheDraw(4, 150), NameOfRampage);
INSTANTIATE_TEST_SUITE_P(Long, MonkeyAtTheDraw, RampagesAtTheDraw(40, 3000), NameOfRampage);

}  // namespace
}  // namespace nightreap
