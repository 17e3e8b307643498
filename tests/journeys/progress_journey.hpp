#pragma once

#include <gmock/gmock.h>

#include "engine/ui/widgets/label.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/flow_font_tips.hpp"
#include "net/net_manager.hpp"
#include "support/journey.hpp"

namespace nightreap {

/// A journey through the windows in which the player spends and earns.
class ProgressJourney : public support::Journey {
protected:
    static const PlayerBaseVo& Player() { return *RoleManager::Instance().roleBaseInfo(); }
    static const GoodsInfo& Gun() { return *GoodsListManage::Instance().GetMainWeapon(); }
    static int Held(int goodsId) { return GoodsListManage::Instance().GoodsNumByGoodsId(goodsId); }
    int Number(std::string_view path) const { return std::stoi(Text(path)); }

    /// Taps, and waits for the answer and until the player has seen it, as paying buttons wait.
    void Order(std::string_view path) {
        Tap(path);
        WaitUntil([] { return NetManager::Instance().IsIdle() && !NetManager::Instance().IsPaying(); });
        Wait(0.1f);
    }

    void ExpectTip(const std::string& key) {
        EXPECT_EQ(FontTipsManager::Instance().tipsCls->Host().GetInTree<ui::Label>()->text(), TextOf(key));
    }

    void ExpectTitle(const std::string& key) { EXPECT_EQ(Text("MainInfoWindow/labTtile"), TextOf(key)); }
    void Back() { Tap("MainInfoWindow/btnBack"); }

    /// Closes a window that goes at a tap beside it.
    void Dismiss(std::string_view window) {
        Await(window);
        Wait(0.5f);
        TapAt({8, 8});
        AwaitGone(window, 1);
    }

    /// The order is refused with that tip and costs nothing. The recharge list that it may open is left again.
    void ExpectRefusal(std::string_view path, const std::string& key) {
        const std::pair money(Player().gold, Player().cash);
        Order(path);
        ExpectTip(key);
        EXPECT_EQ(std::pair(Player().gold, Player().cash), money) << path;
        if (IsShown("CashShopWindow")) Back();
    }

    /// From the hub, strengthens the main gun twice and goes back to the hub: the daily upkeep task's count.
    void StrengthenTwice() {
        Visit("daojuxiangzi");
        Tap("EquipInfoPanel/btnStrengthen");
        for (int times = 0; times < 2; ++times) {
            Order("StrengthenWindow/btnStreng1");
            Wait(2);
        }
        Back();
        Back();
    }

    void OpenStrengthening() {
        Visit("daojuxiangzi");
        Tap("EquipInfoPanel/btnStrengthen");
        Await("StrengthenWindow/btnGetMaterial");
    }

    /// Through the tip of the gun in the player's hands.
    void OpenStarUp() {
        Visit("shubao01");
        Tap("BagBgWindow/gun1/WeaponItem");
        Tap("WeaponTip/btn3");
        Await("UpStarWindow");
    }

    void ComeBackLater() {
        Quit();
        GoHome();
    }
};

}  // namespace nightreap
