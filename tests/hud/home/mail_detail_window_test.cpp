/*
 * Opens the mail detail window on a table of attachment texts and checks which amount, icon, frame
 * and stars appear. A malformed text must leave these parts out without disturbing the window,
 * whose buttons still work, and looking at a mail sends no command.
 */
#include "hud/home/mail/mail_detail_window.hpp"

#include "game/base/records/social_records.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using MailDetail = support::WindowTest;

TEST_F(MailDetail, ShowsAnyAttachmentTextWithoutTrustingIt) {
    struct Case {
        const char* award;
        const char* amount;
        bool currency, frame, stars;
    };
    // Two fields are a currency and its amount, three are goods with the amount last: 2|100 gives
    // X100 and 11001|1|8 gives X8. 40100|3 has two fields but names goods, so it shows nothing,
    // like the texts with a missing or non-numeric field.
    const Case cases[] = {{"2|100", "X100", true, false, false},   {"40100|3|1", "X1", false, true, true},
                          {"11001|1|8", "X8", false, true, false}, {"777|1|2", "X2", false, true, false},
                          {"2", "", false, false, false},          {"40100|3", "", false, false, false},
                          {"40100|x|1", "", false, false, false},  {"gold|5", "", false, false, false},
                          {"|", "", false, false, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.award);
        const Ref<MailDetailWindow> window = Open<MailDetailWindow>("MailDetailWindow");
        window->OnShowMailDetail(Make<MailVO>(MailVO{.id = 1, .award = each.award}));
        Play();
        EXPECT_EQ(Text("labawardNum"), each.amount);
        EXPECT_EQ(IsShown("awardIcon"), each.currency);
        EXPECT_EQ(IsShown("goodsbg"), each.frame);
        EXPECT_EQ(IsShown("goodsbg/Star"), each.stars);
        EXPECT_TRUE(CanTap("btnGetAll"));
        Tap("closeBtn");
    }
    EXPECT_TRUE(local->commands.empty());
}

}  // namespace
}  // namespace nightreap
