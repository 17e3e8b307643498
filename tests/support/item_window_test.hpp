#pragma once

#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "support/window_test.hpp"

namespace support {

/// A `WindowTest` with a player, and an inventory that the test stocks.
class ItemWindowTest : public WindowTest {
public:
    static constexpr int kRifle = 40000, kGoodRifle = 40100, kShotgun = 40200, kHat = 20001, kOutfit = 30002;
    static constexpr int kStock = 43002, kSight = 43101, kGoodSight = 43103;
    static constexpr int kDrink = 10000, kSteel = 11001, kMedkit = 50096;

    struct Stack {
        int num = 1;
        int star = 1;
        int location = nightreap::GoodsLocation::BackPack;
    };

    ItemWindowTest();

    /// Adds an item as a reply would, and gives the inventory's record of it.
    engine::Shared<nightreap::GoodsInfo> Give(int goodsId, Stack stack);
    engine::Shared<nightreap::GoodsInfo> Give(int goodsId) { return Give(goodsId, {}); }
    engine::Shared<nightreap::GoodsInfo> Wear(int goodsId, int star = 1);
    static engine::Shared<nightreap::EquipVO> ViewOf(const engine::Shared<nightreap::GoodsInfo>& goods);
    static engine::Shared<nightreap::PlayerBaseVo> NewPlayer();

    /// The form of the last command sent, as "15306 type=1 goods=7"; empty when there was none.
    std::string LastSent();

    /// In UI units from the middle of the screen.
    static engine::Vec2 PlaceOf(std::string_view path);
    /// Puts a finger on the node and leaves it there that long.
    static void Hold(std::string_view path, float seconds);

private:
    int nextId_ = 1;
};

}  // namespace support
