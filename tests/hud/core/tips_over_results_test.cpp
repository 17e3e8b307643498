/*
 * Plays a floating tip together with each result window and checks, frame by frame, that the tip
 * neither overlaps the result's title nor leaves the screen. An entry of kResults opens one window
 * with sample data and names the path of its title. The test runs both orders, a tip over a
 * finished result and a result opened under a tip. OnScreen gives tip and title in the same
 * coordinates, so their rectangles can be compared directly.
 */
#include <fmt/format.h>

#include "engine/display/display.hpp"
#include "game/data/state/arena_manager.hpp"
#include "hud/core/arena/arena_result_window.hpp"
#include "hud/core/arena/challenge_result_window.hpp"
#include "hud/core/fight/fight_over_panel.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "hud/core/hud_manager.hpp"
#include "net/commands/scene_commands.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

/// A result as the player meets it, by the end of its entrance, and the path of its title.
struct Result {
    const char* name;
    const char* title;
    std::function<Ref<BaseWindow>()> open;
};

// The entries hold functions, not windows, since a window is opened twice per entry and only after
// the fixture has set the screen size. The arena window appears twice because a win and a loss
// have different titles.
const Result kResults[] = {
    {"map", "FightOverPanel/Anchor/offset/spriteVictory/plate",
     []() -> Ref<BaseWindow> {
         auto reply = Make<SCMD15305>();
         reply->star = 3;
         reply->gold = 120;
         const auto panel = support::WindowTest::Open<FightOverPanel>("FightOverPanel");
         panel->SumMethod(reply);
         return panel;
     }},
    {"arena_won", "ArenaResultWindow/Anchor/labTitle1/plate",
     []() -> Ref<BaseWindow> {
         const auto window = support::WindowTest::Open<ArenaResultWindow>("ArenaResultWindow");
         window->ShowData(ArenaResult::WON, 3, 5, 1, 2);
         return window;
     }},
    {"arena_lost", "ArenaResultWindow/Anchor/labTitle2/plate",
     []() -> Ref<BaseWindow> {
         const auto window = support::WindowTest::Open<ArenaResultWindow>("ArenaResultWindow");
         window->ShowData(ArenaResult::LOST, 1, 2, 3, 5);
         return window;
     }},
    {"challenge", "ChallengeResultWindow/Anchor/titlePlate",
     []() -> Ref<BaseWindow> {
         const auto window = support::WindowTest::Open<ChallengeResultWindow>("ChallengeResultWindow");
         window->ShowData(7, 420, 60, 0);
         return window;
     }},
};

class TipsOverResults : public support::WindowTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    TipsOverResults() {
        engine::Display::Instance().Resize(GetParam());
        ArenaManager::Instance().OtherPlayerBaseVO = Make<PlayerBaseVo>();
    }

    /// Where the shown widgets on and below the node lie on the screen, in UI units from its middle.
    static std::optional<ui::Rect> OnScreen(std::string_view path) {
        const Ref<Node> node = Node::FindInScene(path);
        // Empty both for a missing node and for one that shows nothing, so a title that is not up
        // yet counts as not covered.
        return node ? ui::BoundsOf(*node, *HUDManager::Instance().windowsPanel) : std::nullopt;
    }
};

TEST_P(TipsOverResults, ATipNeverCoversTheTitleAndStaysOnTheScreen) {
    const ui::Rect screen = ui::Rect::Around({0, 0}, ui::ViewSize());
    for (const Result& result : kResults) {
        // A refusal comes over the result; another tip may be up already when the result opens.
        for (const bool isResultFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", result.name, isResultFirst ? "tip over it" : "opened under a tip"));
            Ref<BaseWindow> window;
            if (isResultFirst) {
                window = result.open();
                // Three seconds let the entrance finish, so the tip meets the title at its final
                // place.
                Play(3);
            }
            CurrentScene()->AlertMessageTip("Too little energy for this map: come back when it has filled up again.");
            const Ref<FlowFontTips> tip = FontTipsManager::Instance().tipsCls;
            // The reference turns empty when the tip is destroyed, so the loop follows it for its
            // whole life.
            for (int frame = 0; tip; ++frame) {
                SCOPED_TRACE(fmt::format("frame {}", frame));
                // A tip that lives but shows nothing has no bounds; value() then throws and fails
                // the test instead of skipping the frame.
                const ui::Rect covered = OnScreen("FlowFontTips").value();
                const std::optional<ui::Rect> title = OnScreen(result.title);
                EXPECT_FALSE(title && covered.Overlaps(*title));
                // Clipping to the screen leaves the rectangle unchanged only if it lies wholly
                // inside.
                EXPECT_EQ(covered.Intersection(screen), covered);
                if (isResultFirst && frame == 10) {
                    Shot(fmt::format("tip_over_{}_{}x{}", result.name, GetParam().x, GetParam().y));
                }
                // Reached only in the second order. At 30 frames a second, frame 15 is half a
                // second into the tip's life, and the title is checked from the next frame on.
                if (!window && frame == 15) window = result.open();
                Play(1 / 30.f);
            }
            // A tip gone before frame 15 would leave the result unopened and the second order
            // untested.
            ASSERT_TRUE(window);
            window->Close(true);
            Play();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TipsOverResults, support::kScreenSizes, support::ScreenName);

}  // namespace
}  // namespace nightreap
