/*
 * Buys a skill through its offer window. The reply is stored under its command before the tap,
 * Settle lets request and answer run, and then the sent id, the opener's callback, the success tip
 * and the closed window are checked.
 */
#include "hud/home/shops/buy_skill_window.hpp"

#include "game/base/records/skill_vo.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/habits/captions.hpp"
#include "net/commands/skill_commands.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using SkillOffer = support::WindowTest;

TEST_F(SkillOffer, BuysItsSkillAndTellsItsOpener) {
    constexpr int kSkill = 20004;
    int bought = 0;
    const Ref<BuySkillWindow> window = Open<BuySkillWindow>("BuySkillWindow");
    window->skillVo = SkillManager::Instance().GetSkillVOByTypeId(kSkill);
    window->OnOKEvent.Add(this, [&] { ++bought; });
    Play();
    Shot("skill_offer");

    // An empty object is enough of an answer for the purchase to count as done.
    local->replies[NetWorkCMD::BUY_SKILL] = "{}";
    Tap("btnBuy");
    Settle();
    EXPECT_EQ(local->commands.at(0).data.As<CCMD15303>()->id, kSkill);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Tip(), TextOf("BUY_GOODS_SUCCESS"));
    EXPECT_FALSE(IsShown("BuySkillWindow"));
}

}  // namespace
}  // namespace nightreap
