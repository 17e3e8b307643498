/*
 * Turns what the player has earned into strength between fights: it claims awards, then goes
 * through the gear types, wearing the worthiest item of each and strengthening it while the means
 * last. Choices are made from the game's own data, but carried out by taps in the bag, and the
 * data is read again afterwards to see that they took effect. Opening an item ends in the
 * scrolling tap, which the way to a map's card uses too.
 */
#include "drive/aim.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/layout/scroll_view.hpp"
#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "journeys/campaign_journey.hpp"

namespace nightreap {
namespace {

// Hits credited to one shot of a subtype 101 gun; other guns count one.
constexpr int kPelletsThatHit = 5;
/// In the order in which the gold goes to them.
constexpr std::array kGearTypes{GoodsType::TYPE_1, GoodsType::TYPE_6, GoodsType::TYPE_7, GoodsType::TYPE_2,
                                GoodsType::TYPE_8};

std::vector<Shared<GoodsInfo>> GearOfType(int type) {
    return GoodsListManage::Instance().GetGoodsIds(type, GoodsType::SUB_TYPE_ALL);
}

// Looks at the front item only, so it relies on the list putting what is worn first. Null when
// nothing of the type is owned or worn.
Shared<GoodsInfo> WornOfType(int type) {
    const auto owned = GearOfType(type);
    return !owned.empty() && owned.front()->location == GoodsLocation::Equiping ? owned.front() : nullptr;
}

/// Damage a second or health, before any strengthening. What is worn gets a little extra for the work put into it.
double WorthOf(const Shared<GoodsInfo>& item) {
    const GoodsBasic& basic = *GoodsListManage::Instance().getBasicGood(item->goods_id);
    const int hitsAShot = basic.subtype == GoodsType::SUB_TYPE_101 ? kPelletsThatHit : 1;
    const double plain = item->type == GoodsType::TYPE_1 ? basic.baseAttack * basic.baseRate * hitsAShot : basic.baseHP;
    // A star adds 20 percent and being worn 15, so one more star wins between items otherwise
    // equal: with a plain worth of 100, a worn two-star item comes to 165.6 and a loose three-star
    // one to 172.8.
    return plain * std::pow(1.2, item->star) * (item->location == GoodsLocation::Equiping ? 1.15 : 1);
}

bool CanStrengthen(const GoodsInfo& item, const PlayerBaseVo& player) {
    const Shared<StrengthVO> step =
        EquipManager::Instance().GetStrengthVO(TableKey(item.type, item.subtype, item.stren_num + 1));
    // The level test comes first, so the next step's price is not read for an item already at the
    // player's level.
    return item.stren_num < player.level && step->gold <= player.gold &&
           step->goodsNumList.at(0) <= GoodsListManage::Instance().GoodsNumByGoodsId(step->goodsList.at(0));
}

}  // namespace

void CampaignJourney::GearUp() {
    ClaimTasks();
    Visit("shubao01");
    Await("BagBgWindow");
    for (const int type : kGearTypes) {
        // Comes before strengthening, so that no gold goes into an item about to be taken off.
        WearTheBest(type);
        Strengthen(type);
    }
    Back();
    CloseNotices();
}

void CampaignJourney::ClaimTasks() {
    if (!IsShown("HomeInfoWindow/btnTask/notice")) return;
    Tap("HomeInfoWindow/btnTask");
    for (const std::string tab : {"TaskWindow/btnTask", "TaskWindow/btnChallenge", "TaskWindow/btnChengJiu"}) {
        Tap(tab);
        // Orders the first row each time, so it counts on the list moving claimable tasks to the
        // top until the notice goes out.
        while (IsShown(tab + "/notice")) {
            Order("TaskItem[0]/btnViewInfo");
            CloseNotices();
        }
    }
    Back();
    CloseNotices();
}

void CampaignJourney::ClaimStarAwards() {
    if (!IsShown("top/btnAward/notice")) return;
    Tap("top/btnAward");
    while (IsShown("top/btnAward/notice")) {
        Order("FubenAwardItem[0]/btnAward");
        CloseNotices();
    }
    Tap("FuBenAwardWindow/closeBtn");
}

void CampaignJourney::WearTheBest(int type) {
    const auto owned = GearOfType(type);
    const auto best = std::ranges::max_element(owned, {}, WorthOf);
    // The end check must come first, as there is nothing to dereference when none is owned. Among
    // equals max_element returns the first, which is the worn item, so a tie changes nothing.
    if (best == owned.end() || *best == WornOfType(type)) return;
    Tap(type == GoodsType::TYPE_1 ? "tabs/btn1" : "tabs/btn3");
    OpenTipOf(**best);
    Order("WeaponTip/btn1");
    EXPECT_EQ(WornOfType(type)->id, (*best)->id);
}

void CampaignJourney::Strengthen(int type) {
    const auto canGoOn = [&] { return WornOfType(type) && CanStrengthen(*WornOfType(type), Player()); };
    if (!canGoOn()) return;
    OpenTipOf(*WornOfType(type));
    Tap(type == GoodsType::TYPE_1 ? "WeaponTip/btn1" : "WeaponTip/btn3");
    while (canGoOn()) {
        const int level = WornOfType(type)->stren_num;
        Order("StrengthenWindow/btnStreng1");
        // Ends the loop when an order has no effect; with nothing spent, canGoOn would stay true
        // for ever.
        ASSERT_EQ(WornOfType(type)->stren_num, level + 1);
        Wait(1.6f);
    }
    Back();
}

void CampaignJourney::OpenTipOf(const GoodsInfo& item) {
    Wait(0.5f);
    for (const Ref<WeaponItem>& cell : Await("BagBgWindow").GetAllInTree<WeaponItem>()) {
        // Compares the item's own id, as two items may share a goods_id.
        if (cell->equipVO && cell->equipVO->id == item.id) return ScrollAndTap(cell->Host());
    }
    throw engine::Error("The bag does not show {}", item.name);
}

void CampaignJourney::ScrollAndTap(Node& node) {
    constexpr int kMostStrokes = 8;
    constexpr float kLongestStroke = 420;
    const Ref<ui::ScrollView> list = node.GetInParents<ui::ScrollView>();
    // A node outside a scroll view, or one already within reach, gets no stroke.
    for (int stroke = 0; list && stroke < kMostStrokes && !drive::AimAt(node).point; ++stroke) {
        for (const Ref<engine::Collider>& other : list->Host().GetAllInTree<engine::Collider>()) {
            const std::optional<Vec2> grip = drive::AimAt(other->Host()).point;
            if (!grip) continue;
            // Drags by the way from the node to the grip, which would bring the node to where the
            // finger began. The clamp works on each axis: a gap of 1000 gives a stroke of 420, and
            // the next round measures again.
            DragFrom(*grip, glm::clamp(*grip - *ui::ScreenPointOf(node), -kLongestStroke, kLongestStroke), 0.4f);
            break;
        }
        // Lets the list come to rest before aiming anew.
        Wait(1);
    }
    const drive::Aim aim = drive::AimAt(node);
    if (!aim.point) throw engine::Error("Cannot tap {}: {}", node.Path(), aim.obstacle);
    TapAt(*aim.point);
}

}  // namespace nightreap
