/*
 * Checks short-lived texts by moving time forward and looking at labels, colours, scales and alpha
 * in between. The fixture opens the text window once its base has been set up; the counter and the
 * object title are opened by their own tests.
 */
#include "hud/core/floating/home_object_title.hpp"
#include "hud/core/floating/hud_text.hpp"
#include "hud/core/floating/value_item.hpp"
#include "hud/core/hud_manager.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

class FloatingText : public support::WindowTest {
protected:
    void Add(float number) const { texts->Add(number, Color(), 0, 1, 0); }

    // Lists the labels in use. One that has run out stays as a child for reuse but is not found
    // here.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<ui::Label>& label : texts->Host().GetAllInTree<ui::Label>()) shown.push_back(label->text());
        return shown;
    }

    Ref<HUDText> texts = HUDManager::Instance().ShowWindow<HUDText>("HUDText");
};

TEST_F(FloatingText, NumbersOfOneSignAddUpAndLabelsAreReused) {
    // Zero shows nothing. The others gather by sign: 5 + 7.5 = 12.5 is shown as +12 without its
    // fraction, and -5 - 7 as -12.
    for (const float number : {0.f, 5.f, -5.f, 7.5f, -7.f}) Add(number);
    EXPECT_THAT(Shown(), ElementsAre("+12", "-12"));
    Play(1.6f);
    EXPECT_FALSE(texts->isVisible());
    Add(3);
    EXPECT_THAT(Shown(), ElementsAre("+3"));
    EXPECT_EQ(texts->Host().ChildCount(), 2);

    texts->SetEnabled(false);
    Add(-1);
    EXPECT_THAT(Shown(), ElementsAre("+3"));
}

TEST_F(FloatingText, ATextStaysAndThenDriftsItsWay) {
    // The third argument is how many seconds the text stays, the fourth its sideways direction, -1
    // being left. After 2 seconds of rest it drifts and is gone by 3.6.
    texts->Add("waits", Color(), 2, -1, 0);
    texts->Add("goes", Color(), 0, 0, 0);
    const Node& waiting = texts->Host().Child(0);
    const Vec3 start = waiting.LocalPosition();
    Play(1.9f);
    EXPECT_THAT(Shown(), ElementsAre("waits"));
    EXPECT_EQ(waiting.LocalPosition(), start);
    Play(0.4f);
    EXPECT_LT(waiting.LocalPosition().x, start.x);
    EXPECT_GT(waiting.LocalPosition().y, start.y);
    Play(1.3f);
    EXPECT_FALSE(texts->isVisible());
}

TEST_F(FloatingText, ACounterPopsItsChangeAndSettles) {
    const Ref<ValueItem> counter = HUDManager::Instance().ShowWindow<ValueItem>("fixture/Counter");
    const std::tuple<int, const char*, uint32_t> changes[] = {
        {12, "+12", 0x00ff00}, {0, "0", 0xffeb04}, {-5, "-5", 0xffeb04}};
    for (const auto& [change, text, color] : changes) {
        counter->ValueChangeEffct(change);
        // Looks at the peak, where the value is 1.8 times its size. A new change starts the effect
        // again before the last one has settled.
        Play(0.24f);
        EXPECT_EQ(counter->labPop->text(), text);
        EXPECT_EQ(counter->labPop->color, Color::Rgb(color));
        EXPECT_EQ(counter->labValue->Host().LocalScale(), Vec3(1.8f));
    }
    Play(1.2f);
    EXPECT_EQ(counter->labPop->color.a, 0);
    EXPECT_EQ(counter->labValue->Host().LocalScale(), Vec3(1));
}

TEST_F(FloatingText, AnObjectsTitleFadesInAndPulsesOnlyWithANotice) {
    const auto title = HUDManager::Instance().ShowWindow<HomeObjectTitle>("HomeObjectTitle");
    title->txtTitle->SetText("Workbench");
    title->SetIsNotice(true);
    // Still unseen at 0.2 seconds and fully visible at 1.5.
    Play(0.2f);
    EXPECT_EQ(ui::AlphaOf(title), 0);
    Play(1.3f);
    Shot("object_title");
    EXPECT_EQ(ui::AlphaOf(title), 1);
    EXPECT_TRUE(IsShown("noticeGo"));
    EXPECT_GT(title->Host().LocalScale().x, 1);

    title->SetIsNotice(false);
    Play();
    EXPECT_FALSE(IsShown("noticeGo"));
    EXPECT_EQ(title->Host().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace nightreap
