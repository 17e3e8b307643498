/*
 * Scrolls a list of ten thousand numbers through a real grid and reads the rows back by hitting
 * points on the stage. Each row's text equals its index, so TextAt tells which row lies at a
 * point.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"
#include "framework/grid/base_scroll_ui.hpp"
#include "support/ui_stage.hpp"

namespace Loomkit {
namespace {

using namespace engine;
using Finger = support::UiStage;

struct Numbers : BaseScrollUI<int> {
    void OnItemSetData(GridItem& item, int index) override { item.SetText("Text", std::to_string(_datas->at(index))); }
    void OnRequestData() override { wantsMore = true; }

    bool wantsMore = false;
};

std::string TextAt(Vec2 point) {
    const Ref<Node> hit = Finger::HitAt(point);
    return hit ? ui::At<ui::Label>(*hit, "Text").text() : "nothing";
}

TEST(DataGrid, ShowsTenThousandRowsWithAHandfulOfItems) {
    const auto rows = Make<std::vector<int>>(10'000);
    std::iota(rows->begin(), rows->end(), 0);
    int clicked = -1;
    Numbers list;
    list.Init(Instantiate(*Template::Load("canvas/Grid")).At("List"), nullptr,
              [&](GridItem&, int row) { clicked = row; });
    list.Show(rows, 0);
    Loop::RunFor(0.1f);
    EXPECT_EQ(TextAt({0, 125}), "0");
    EXPECT_EQ(TextAt({0, -175}), "nothing") << "the spare row lies outside the mask";

    // The drag covers 280 units, under six rows of 50, so a top row beyond 6 proves that the list
    // glides on after the release. The ten seconds let it come to rest.
    Finger::Drag({0, -140}, {0, 140}, 10);
    Finger::Release();
    Loop::RunFor(10);
    const int top = std::stoi(TextAt({0, 125}));
    EXPECT_GT(top, 6);
    EXPECT_EQ(clicked, -1);
    Finger::Tap({0, -125});
    EXPECT_EQ(clicked, top + 5);
    EXPECT_FALSE(list.wantsMore);

    list.Select(9999);
    Loop::RunFor(0.1f);
    EXPECT_EQ(TextAt({0, -125}), "9999");
    // More data is asked for only once the last row comes into view, not in the middle.
    EXPECT_TRUE(list.wantsMore);
    EXPECT_LE(list.Items().size(), 8u);
}

}  // namespace
}  // namespace Loomkit
