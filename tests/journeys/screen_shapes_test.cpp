/*
 * Goes from the hub through the bag into a fight on a narrow and on a wide screen, and checks that
 * the hub's buttons can be tapped and that the chosen panels lie wholly on the screen.
 */
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/ui/kit.hpp"
#include "support/journey.hpp"

namespace nightreap {
namespace {

class ScreenShapes : public support::Journey, public testing::WithParamInterface<glm::ivec2> {
protected:
    void ExpectOnScreen(std::string_view path) {
        const engine::ui::Widget& widget = *Await(path).GetInTree<engine::ui::Widget>();
        // Works from the screen's centre in UI units: distance plus half the size may not pass
        // half the view. In a view 1000 wide, a widget 200 wide and 400 off centre reaches 500 and
        // still fits; at 401 it does not.
        const engine::Vec2 middle = engine::ui::ScreenPointOf(widget).value() - engine::ScreenSize() / 2.f;
        const engine::Vec2 reach = glm::abs(middle) / engine::ui::PixelsPerUnit() + widget.size() / 2.f;
        // The minimum equals reach only if both axes fit.
        EXPECT_EQ(glm::min(reach, engine::ui::ViewSize() / 2.f), reach) << path;
    }
};

TEST_P(ScreenShapes, TheHubTheBagAndAFightAreWithinReach) {
    support::StageSave({.level = 20, .items = {{50095}, {50096}, {50097}}});
    screen = GetParam();
    GoHome();
    for (const char* button : {"btnRank", "btnRotary", "btnCash", "btnSetting", "btnTask", "btnCashAD"}) {
        EXPECT_TRUE(CanTap(button)) << button;
    }

    Visit("shubao01");
    Wait(1);
    ExpectOnScreen("BagBgWindow/frame/plate");
    Tap("MainInfoWindow/btnBack");

    Visit("ditu01");
    for (const char* button : {"WorldMap/city1", "content/101", "MapInfo/btnStart", "Other/btnStart"}) Tap(button);
    Await("Joystick");
    AwaitGone("SceneLoadingWnd");
    Wait(4);
    for (const char* button : {"daoJuContent/plate[0]", "daoJuContent/plate[2]", "btnReset", "joystickLeft"}) {
        ExpectOnScreen(button);
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, ScreenShapes, testing::Values(glm::ivec2(1024, 768), glm::ivec2(1680, 720)));

}  // namespace
}  // namespace nightreap
