/*
 * Runs script lines against the widgets of a TouchLog and checks the touches that arrive, the text
 * that a line returns, or the Error that it throws. The log spells events in order: + for a press,
 * - for a release and ! for a click, so "+fire-fire!fire" is one whole tap. Take also empties the
 * log, so a check sees only what came since the one before.
 */
#include <gmock/gmock.h>

#include "drive/script.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/layers.hpp"
#include "pack/packer.hpp"
#include "support/bodies.hpp"
#include "support/engine_test.hpp"
#include "support/touch_log.hpp"

namespace drive {
namespace {

using namespace engine;
using testing::HasSubstr;

class DriverLines : public testing::Test {
protected:
    std::string Do(std::string_view line) { return RunLine(driver, line); }

    void ExpectFailure(std::string_view line, const std::string& reason) {
        EXPECT_THAT([&] { Do(line); }, testing::ThrowsMessage<Error>(HasSubstr(reason))) << line;
    }

    support::TouchLog log;
    Driver driver;
};

TEST_F(DriverLines, PathsNameChildrenFieldsDescendantsAndTwins) {
    Do("tap fire");
    EXPECT_EQ(log.Take(), "+fire-fire!fire");
    Do("tap Controls/row[1]/caption");
    EXPECT_EQ(log.clicked->SiblingIndex(), 1);
    EXPECT_EQ(Do("text List/row[2]"), "Row 2\n");

    Do("tap Form");
    // The spaces around the text are dropped and the two within it stay, so what follows the
    // command is not split into words.
    Do("type  Ada  Quill ");
    EXPECT_EQ(Do("text Form/label"), "Ada  Quill\n");
    log.root.At("List").Child(0).SetActive(false);
    EXPECT_EQ(Do("tree List"), "List\n  row *\n    caption \"Row 1\"\n  row *\n    caption \"Row 2\"\n");
}

TEST_F(DriverLines, ALineThatCannotBeDoneSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap blocker", "not shown"},
        {"tap row[3]", "not shown"},
        {"tap far", "off the screen"},
        {"text fire", "no label"},
        {"await nobody 2", "after 2 s"},
        {"type hello", "No text field"},
        {"key w+f13 1", "no key"},
        {"wait soon", "no number"},
        {"drag stick 10", "ends too soon"},
        {"wait 0 1", "left over"},
        {"dance", "no line"},
    };
    for (const auto& [line, reason] : cases) ExpectFailure(line, reason);
    log.root.At("blocker").SetActive(true);
    ExpectFailure("tap fire", "Controls/blocker would take the touch");
    // None of the refused lines may have touched anything on its way to failing.
    EXPECT_EQ(log.Take(), "");
}

TEST_F(DriverLines, AwaitAndTapRunOnlyUntilTheirNodeIsReady) {
    log.root.At("blocker").SetActive(true);
    log.root.At("blocker").DestroyAfter(1);
    Do("await fire");
    // Await asks only that the node is shown, so the blocker over it costs no time. The tap below
    // waits out the blocker's 1 s.
    EXPECT_EQ(Time::Now(), 0);
    Do("tap fire");
    EXPECT_EQ(log.Take(), "+fire-fire!fire");
    EXPECT_NEAR(Time::Now(), 1.15f, 0.1f);
}

TEST_F(DriverLines, DragsAndKeysAreHeldTouches) {
    Do("drag stick 60 -30 1");
    EXPECT_EQ(log.Take(), "+stick-stick");
    EXPECT_LT(glm::distance(std::exchange(log.dragged, {}), {60, -30}), 0.01f);

    Do("key W+d+space 0.5");
    EXPECT_EQ(log.Take(), "+stick+fire-stick-fire!fire");
    // Two keys share one pull of the stick: 76.4 on each axis is a length of 108, since 76.4 *
    // 1.414 = 108.
    EXPECT_LT(glm::distance(log.dragged, Vec2(76.4f)), 0.1f);
}

TEST_F(DriverLines, KeysAreNoFingersWhileTypingOrForAHiddenWidget) {
    log.root.At("stick").SetLayer(LayerNamed("Hidden"));
    log.root.At("blocker").SetActive(true);
    Do("key w 0.1");
    log.root.At("blocker").SetActive(false);
    Do("tap Form");
    Do("key space 0.1");
    EXPECT_EQ(log.Take(), "+Form-Form!Form");
}

TEST_F(DriverLines, ThingsInTheWorldAreTappedUnlessSomethingIsBeforeThem) {
    Node::Create().Add<Camera>().cullingMask = MaskOf(0);
    support::AddBox("table", {4, 2, 10}, Vec3(1));
    // Twice the table's position, so it lies on the same line from the origin, behind the table.
    support::AddBox("hidden", {8, 4, 20}, Vec3(1));
    support::AddBox("covered", {0, 0, 10}, Vec3(1));
    Do("tap table");
    ExpectFailure("tap hidden", "table would take the touch");
    ExpectFailure("tap covered", "row would take the touch");
}

TEST_F(DriverLines, AShotIsAPngOfTheDesignSize) {
    // The space in the name shows that shot takes the rest of its line as one path.
    const std::string file = support::TestFolder() + "/a shot.png";
    Do("shot " + file);
    const Image image = Image::Decode(pack::ReadFile(file), file);
    EXPECT_EQ(glm::ivec2(image.width, image.height), glm::ivec2(1280, 720));
}

TEST(Monkey, ReachesEveryWidgetAndRepeatsForASeed) {
    const auto play = [] {
        // Both runs must begin from the same engine state, or equal touches could not be expected
        // of them.
        support::RestartEngine();
        support::TouchLog log;
        Driver driver;
        RunLine(driver, "monkey 60");
        return log.Take();
    };
    const std::string first = play();
    EXPECT_THAT(first, AllOf(HasSubstr("!fire"), HasSubstr("!stick"), HasSubstr("!row"), HasSubstr("!Form")));
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace drive
