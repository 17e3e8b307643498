/*
 * Checks two widgets from one fixture window: a box put together from corners, edges and a
 * background, whose pieces are compared by exact place and size, and a list whose camera is fitted
 * between two corner nodes and moved by dragging an item.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/layout/viewport.hpp"
#include "hud/core/widgets/list_view.hpp"
#include "hud/core/window_kit.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

class Widgets : public support::WindowTest {
protected:
    Widgets() {
        Open<BaseWindow>("fixture/Widgets");
        Play();
    }
};

TEST_F(Widgets, ABoxOfOddSizesDropsTheRemainderOfEachHalf) {
    // Name, local position and size of each piece. The top edge is 286 long but centred at 142.5,
    // half a unit short of 143, so the comparison has to be exact.
    const std::tuple<const char*, Vec2, Vec2> pieces[] = {
        {"top_left", {0, 0}, {31, 31}},       {"top_right", {286, 0}, {31, 31}},
        {"bottom_left", {0, -186}, {31, 31}}, {"bottom_right", {286, -186}, {31, 31}},
        {"top", {142.5f, 6}, {286, 8}},       {"bottom", {142.5f, -192}, {286, 8}},
        {"left", {-6, -100}, {6, 170}},       {"right", {292, -100}, {6, 170}},
        {"bg", {-9, 7}, {304, 200}},
    };
    for (const auto& [name, place, size] : pieces) {
        Node& piece = At(fmt::format("box/{}", name));
        EXPECT_EQ(Vec2(piece.LocalPosition()), place) << name;
        EXPECT_EQ(ui::At<ui::Sprite>(piece).size(), size) << name;
    }
}

TEST_F(Widgets, AListFitsItsCameraBetweenTwoCornersAndIsScrolledByItsItems) {
    ListView& list = ui::At<ListView>(At("list"));
    EXPECT_EQ(Text("btnViewInfo/labText"), TextOf("LABLE_220"));
    list.SetRect({}, At("corner1"), At("corner2"));
    list.SetContentOffSet(0, 0);
    Node& item = Node::Create("item");
    list.AddItem(item);
    Play();
    EXPECT_NEAR(glm::length(At("itemContent").Position()), 0, 1e-5f);
    EXPECT_NEAR(At("listCamera").Get<engine::Camera>()->viewport.z, 0.25f, 1e-3f);

    // The item was created bare, so its DragCamera comes from joining the list. Dragging it up by
    // 40 lowers the camera, which makes the content follow the finger.
    ui::At<ui::DragCamera>(item).WhenDragged({0, 40});
    EXPECT_LT(At("listCamera").LocalPosition().y, 0);
}

}  // namespace
}  // namespace nightreap
