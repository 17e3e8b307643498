/*
 * Tests what an item's details offer to do with it, in the pop-up tip and in the panel built into
 * other windows. The place type passed along with the goods decides on the buttons and on the worn
 * label. ShowTip and OpenPanel bring up the two views, and Captions turns three buttons into one
 * string, so an expected set fits in a table row. A tap on a button is then followed to the
 * command sent, the message shown or the delegate called.
 */
#include <gmock/gmock.h>

#include "game/base/records/skill_vo.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/tips/equip_info_panel.hpp"
#include "hud/items/tips/weapon_tip.hpp"
#include "support/item_window_test.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

using support::UiStage;
using testing::ElementsAre;
using testing::HasSubstr;

class ItemTips : public support::ItemWindowTest {
protected:
    // viewOnly is set before the goods are shown, so that it already holds when the tip chooses
    // its buttons.
    static Ref<WeaponTip> ShowTip(const Shared<GoodsInfo>& goods, int type, bool viewOnly = false) {
        const Ref<WeaponTip> tip = Open<WeaponTip>("WeaponTip");
        tip->viewOnly = viewOnly;
        tip->ShowTipMsg(ViewOf(goods), type);
        Play(0.1f);
        return tip;
    }

    // The panel has no window of its own, so it is searched for inside a host.
    static Ref<EquipInfoPanel> OpenPanel() {
        return HUDManager::Instance().ShowWindow("fixture/ItemPanelHost")->GetInTree<EquipInfoPanel>();
    }

    /// The captions of those that can be tapped, with "-" for the others.
    static std::string Captions(std::initializer_list<const char*> buttons) {
        // With the second button out of reach, a worn hat gives "Remove|-|Strengthen|". A hidden
        // button and a covered one look the same here.
        std::string captions;
        for (const std::string button : buttons) captions += (CanTap(button) ? Text(button + "/Label") : "-") + "|";
        return captions;
    }

    // The captions follow the order in which the test names its buttons, which differs between the
    // tip and the panel.
    struct Offer {
        int goodsId;
        int type;
        const char* captions;
    };
};

TEST_F(ItemTips, TheTipOffersWhatFitsTheKindAndThePlace) {
    // The same sight appears three times with other buttons, since the place type counts as well
    // as the kind. A worn gun, unlike a worn hat, has no Remove.
    const Offer offers[] = {
        {kRifle, WeaponTip::TYPE_ONBODY, "Strengthen|-|Star up|"},
        {kGoodRifle, WeaponTip::TYPE_INBAG, "Equip|Strengthen|Star up|"},
        {kHat, WeaponTip::TYPE_ONBODY, "Remove|-|Strengthen|"},
        {kOutfit, WeaponTip::TYPE_INBAG, "Equip|-|Strengthen|"},
        {kSight, WeaponTip::TYPE_INBAG, "-|Strengthen|-|"},
        {kSight, WeaponTip::TYPE_FOR_PATR, "Equip|-|Strengthen|"},
        {kSight, WeaponTip::TYPE_FOR_UNPATR, "Remove|Strengthen|Replace|"},
        {kSteel, WeaponTip::TYPE_INBAG, "-|Compose|-|"},
        {kMedkit, WeaponTip::TYPE_INBAG, "-|-|-|"},
    };
    for (const auto& [goodsId, type, captions] : offers) {
        ShowTip(Give(goodsId, {.star = 3}), type);
        Shot(fmt::format("tip_{}_{}", goodsId, type));
        EXPECT_EQ(Captions({"btn1", "btn2", "btn3"}), captions) << goodsId;
        // The line belongs to the buttons, and a medkit has none.
        EXPECT_EQ(IsShown("bottomLine"), goodsId != kMedkit);
        // A tap beside the tip closes it, which leaves the screen free for the next row.
        UiStage::Tap({500, 0});
        EXPECT_FALSE(IsShown("WeaponTip"));
    }
}

TEST_F(ItemTips, OnlyWhatIsShownAsWornSaysItIsEquipped) {
    // The second hat is worn but shown as lying in the bag, and must not say so: the label follows
    // the type and not the goods' location.
    const struct {
        Shared<GoodsInfo> goods;
        int type;
        const char* limit;
    } tips[] = {
        {Wear(kHat), WeaponTip::TYPE_ONBODY, "Equipped"},
        {Wear(kHat), WeaponTip::TYPE_INBAG, "Equipment"},
        {Give(kSight, {.location = GoodsLocation::Parting}), WeaponTip::TYPE_FOR_UNPATR, "Equipment"},
    };
    for (const auto& [goods, type, limit] : tips) {
        ShowTip(goods, type);
        EXPECT_EQ(Text("txtLimit"), limit) << goods->goods_id << " " << type;
        UiStage::Tap({500, 0});
    }

    // The panel has to keep the same rule as the tip, so a worn rifle reads "Equipment" when shown
    // for its parts.
    const Ref<EquipInfoPanel> panel = OpenPanel();
    for (const auto& [type, limit] :
         {std::pair(WeaponTip::TYPE_ONBODY, "Equipped"), {WeaponTip::TYPE_IN_PATR, "Equipment"}}) {
        panel->ShowTipMsg(ViewOf(Wear(kRifle)), type);
        EXPECT_EQ(Text("txtLimit"), limit) << type;
    }
}

TEST_F(ItemTips, GoodsThatNobodyOwnsCanOnlyBeLookedAt) {
    EquipUtils::ShowGoodsTipsByGoodsId(kGoodRifle, 2);
    Play();
    EXPECT_EQ(Text("txtName"), "Nightfall Rifle");
    EXPECT_THAT(Text("txtMgs"), HasSubstr("Attack"));
    EXPECT_EQ(Captions({"btn1", "btn2", "btn3"}), "-|-|-|");
}

TEST_F(ItemTips, AnotherPlayersItemIsNotTakenForOursOfTheSameId) {
    const Shared<GoodsInfo> theirs = GoodsListManage::Instance().MakeGoodsInfoByTypeId(kShotgun);
    // Theirs now shares its id with our hat. A tip that looked the id up in our inventory would
    // show the hat's name.
    theirs->id = Give(kHat)->id;
    ShowTip(theirs, WeaponTip::TYPE_ONBODY, true);
    EXPECT_EQ(Text("txtName"), theirs->name);
}

TEST_F(ItemTips, PutsOnAndTakesOffButNeverLeavesThePlayerUnarmed) {
    // Called directly because the tip has no Remove button for a worn gun. Even so no command may
    // go out.
    ShowTip(Wear(kRifle), WeaponTip::TYPE_ONBODY)->OnUnEquipGoods();
    EXPECT_EQ(LastSent(), "");
    // Ids are given out in order, so the rifle has 1 and the two hats 2 and 3. Type 1 puts on and
    // type 2 takes off.
    for (const auto& [type, sent] :
         {std::pair(WeaponTip::TYPE_INBAG, "15030 gid=2 type=1"), {WeaponTip::TYPE_ONBODY, "15030 gid=3 type=2"}}) {
        ShowTip(Give(kHat), type);
        Tap("btn1");
        EXPECT_EQ(LastSent(), sent);
        EXPECT_FALSE(IsShown("WeaponTip"));
    }
}

TEST_F(ItemTips, ACappedItemSaysSoAndKeepsItsTipOpen) {
    // Star 5 and level 100 are both the highest, so either button brings a message in place of the
    // next step.
    const Shared<GoodsInfo> gun = Give(kRifle, {.star = 5});
    gun->level = 100;
    ShowTip(gun, WeaponTip::TYPE_INBAG);
    Tap("btn2");
    EXPECT_EQ(Tip(), TextOf("REACH_MAX_STRAN_LEVEL"));
    Tap("btn3");
    EXPECT_EQ(Tip(), TextOf("REACH_MAX_STAR"));
    // The first button still takes taps, so neither message has closed the tip.
    EXPECT_TRUE(CanTap("btn1"));
}

TEST_F(ItemTips, ASkillIsExplainedWhileItIsHeld) {
    SkillManager& skills = SkillManager::Instance();
    const Shared<SkillVo> skill = skills.GetSkillVOByTypeId(20001);
    skill->level = 1;
    // The player has to own the skill, listed under the same id that the hat carries in skillId.
    skills.PlayerSkillList.Set(skill->Id, skill);
    const Shared<GoodsInfo> hat = Give(kHat);
    hat->skillId = skill->Id;
    ShowTip(hat, WeaponTip::TYPE_INBAG);
    // Hold leaves the finger down, so the explanation can be checked before Release takes it away.
    Hold("skill1", 0.2f);
    Shot("tip_skill");
    EXPECT_TRUE(IsShown("SkillInfoTip"));
    UiStage::Release();
    EXPECT_FALSE(IsShown("SkillInfoTip"));
}

TEST_F(ItemTips, ThePanelOffersWhatItsHostIsFor) {
    const Ref<EquipInfoPanel> panel = OpenPanel();
    // A panel opened for one purpose offers only that one: for strengthening, a hat has a single
    // button, while as worn equipment it can also be removed.
    const Offer offers[] = {
        {kRifle, WeaponTip::TYPE_IN_PATR, "-|Fit parts|-|"},    {kHat, WeaponTip::TYPE_FOR_STREN, "-|Strengthen|-|"},
        {kHat, WeaponTip::TYPE_ONBODY, "Remove|-|Strengthen|"}, {kRifle, WeaponTip::TYPE_ONBODY, "Strengthen|-|Parts|"},
        {kSteel, WeaponTip::TYPE_FOR_COMP, "Compose|-|Sell|"},
    };
    for (const auto& [goodsId, type, captions] : offers) {
        panel->ShowTipMsg(ViewOf(Give(goodsId)), type);
        Play(0.1f);
        EXPECT_EQ(Captions({"btnEquip", "btnStrengthen", "btnParts"}), captions) << goodsId;
        if (type == WeaponTip::TYPE_FOR_STREN) Shot("panel_hat");
    }
}

TEST_F(ItemTips, ThePanelAsksHowManyToSellOnlyOfAStack) {
    std::vector<int> sales;
    const Ref<EquipInfoPanel> panel = OpenPanel();
    panel->OnSelGoodsDelegateEvent = [&](int count) { sales.push_back(count); };
    // A single piece is sold at once and reported as 1. The stack of five comes last because its
    // tap leaves the number window open, where 4 is entered below.
    for (const int num : {1, 5}) {
        panel->ShowTipMsg(ViewOf(Give(kSteel, {.num = num})), WeaponTip::TYPE_FOR_COMP);
        Play();
        Shot("panel_material");
        Tap("btnParts");
    }
    Play();
    ui::At<ui::TextField>(At("InPutNumWin/Anchor/txtNum")).SetValue("4");
    Tap("OkBtn");
    EXPECT_THAT(sales, ElementsAre(1, 4));
}

TEST_F(ItemTips, EveryButtonClosesThePlainGoodsTip) {
    for (const char* button : {"btn1", "btn2", "btn3"}) {
        // Opened afresh for each button, since the tap before has closed the window.
        Open<BaseWindow>("fixture/GoodsTip");
        Play();
        Tap(button);
        EXPECT_FALSE(IsShown(button));
    }
}

}  // namespace
}  // namespace nightreap
