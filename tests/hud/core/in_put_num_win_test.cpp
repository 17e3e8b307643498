/*
 * Drives the count box through its text field and buttons. The fixture opens it over a stack of
 * five and records the counts it reports; the tests check which typed texts are refused, which one
 * is reported, and that cancelling reports nothing.
 */
#include "hud/core/boxes/in_put_num_win.hpp"

#include "game/data/items/equip_vo.hpp"
#include "hud/core/habits/captions.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

class CountBox : public support::WindowTest {
protected:
    CountBox() {
        const auto stack = Make<EquipVO>();
        stack->num = 5;
        const Ref<InPutNumWin> box = Open<InPutNumWin>("InPutNumWin");
        box->ShowData(stack);
        box->OnSelNumDelegateEvent.Add(this, [this](int count) { chosen.push_back(count); });
        Play();
    }

    static void Answer(std::string_view typed) {
        ui::At<ui::TextField>(At("txtNum")).SetValue(typed);
        Tap("OkBtn");
    }

    std::vector<int> chosen;
};

TEST_F(CountBox, RefusesWhatIsNoNumberInRangeAndStaysOpen) {
    Shot("count_box");
    EXPECT_EQ(Text("labLimit"), "1-5");
    for (const char* typed : {"", "two", "0", "-1", "1.5", "99999999999"}) {
        Answer(typed);
        EXPECT_EQ(Tip(), TextOf("ILLGAL_INPUT")) << typed;
    }
    Answer("6");
    // Six is a well-formed number, only above the stack's five, so it gets its own message with
    // the limit in it.
    EXPECT_EQ(Tip(), TextOf("SALE_MAX_NUM", {{"#", 5}}));
    EXPECT_TRUE(chosen.empty());

    // Blanks around the number are accepted. This types into the same box, so the refusals above
    // must have left it open.
    Answer(" 5 ");
    EXPECT_THAT(chosen, testing::ElementsAre(5));
    EXPECT_FALSE(IsShown("InPutNumWin"));
}

TEST_F(CountBox, CancelReportsNothing) {
    Tap("CancleBtn");
    EXPECT_FALSE(IsShown("InPutNumWin"));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace nightreap
