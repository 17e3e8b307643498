/*
 * Switches a notice item's mark on and off and checks that its dot starts hidden, follows the mark
 * both ways and is 24 by 49 when shown.
 */
#include "hud/home/hub/notice_item.hpp"

#include "hud/core/hud_manager.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using Notice = support::WindowTest;

TEST_F(Notice, TheDotComesAndGoesWithTheMarkAtTheSizeItIsDrawnFor) {
    const Ref<Node> window = HUDManager::Instance().ShowWindow("fixture/Notice");
    Play();
    EXPECT_FALSE(IsShown("notice"));

    // The item sits on the window's root node, so no path is given.
    NoticeItem& notice = ui::At<NoticeItem>(window);
    notice.SetIsNotice(true);
    EXPECT_TRUE(notice.isNotice());
    EXPECT_TRUE(IsShown("notice"));
    EXPECT_EQ(ui::At<ui::Sprite>(window, "notice").size(), Vec2(24, 49));

    notice.SetIsNotice(false);
    EXPECT_FALSE(IsShown("notice"));
}

}  // namespace
}  // namespace nightreap
