/*
 * Records of shop offers, cash offers, gift packs and draws. Each record's Describe passes members
 * one by one to a visitor with a number and a name, and the visitor alone decides what happens to
 * them, so the same method can serve for reading or writing. BetGoodsConfigVo nests BetGoodsVo
 * records in a map, which the visitor receives whole.
 */
#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One offer of the shop, with a price in each currency that buys it.
struct ShopGoodsVo {
    int id = 0;
    int goods_id = 0;
    int star = 0;
    int price = 0;  ///< In cash.
    int honour = 0;
    int xs_price = 0;
    // 64 bits wide, unlike the int members, so a visitor has to accept both types.
    int64_t xs_start_time = 0;
    int64_t xs_end_time = 0;
    int limit_num = 0;
    int limit_day = 0;
    std::string payid;
    int gold = 0;

    // Not passed on by Describe, so other code has to set it.
    Shared<GoodsBasic> basic;

    // The members go as non-const lvalues, so a visitor may overwrite them. A member added above
    // stays unseen until it gets a line here.
    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "goods_id", goods_id);
        field(3, "star", star);
        field(4, "price", price);
        field(5, "honour", honour);
        field(6, "xs_price", xs_price);
        field(7, "xs_start_time", xs_start_time);
        field(8, "xs_end_time", xs_end_time);
        field(9, "limit_num", limit_num);
        field(10, "limit_day", limit_day);
        field(11, "payid", payid);
        field(12, "gold", gold);
    }
};

/// One offer of cash for money.
struct CashShopVO {
    int id = 0;
    int type = 0;
    int cash = 0;
    int first_present = 0;
    int present = 0;
    int limitbuy = 0;
    float price = 0;
    std::string dec;
    std::string icon;
    int recommond = 0;
    int identifier = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "type", type);
        field(3, "cash", cash);
        field(4, "first_present", first_present);
        field(5, "present", present);
        field(6, "limitbuy", limitbuy);
        field(7, "price", price);
        field(8, "dec", dec);
        field(9, "icon", icon);
        field(10, "recommond", recommond);
        field(11, "identifier", identifier);
    }
};

/// One gift pack.
struct LiBaoVO {
    int id = 0;
    std::string goods;
    // Fractional, where ShopGoodsVo has a whole-number price.
    float price = 0;
    std::string present;
    int payType = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "goods", goods);
        field(3, "price", price);
        field(4, "present", present);
        field(5, "payType", payType);
    }
};

/// One item that a draw can give.
struct BetGoodsVo {
    int goods_id = 0;
    // Text, as are skill and skillpro: Describe passes them on unparsed.
    std::string probability;
    std::string skill;
    std::string skillpro;

    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "probability", probability);
        field(3, "skill", skill);
        field(4, "skillpro", skillpro);
    }
};

/// One kind of draw: its prices for one and for ten, and what it gives.
struct BetGoodsConfigVo {
    int type = 0;
    int cost1 = 0;
    int cost2 = 0;
    std::string star;
    std::string starpro;
    // The records are shared: a change to one shows wherever the same pointer is held.
    OrderedMap<int, Shared<BetGoodsVo>> goodsList;

    void Describe(auto& field) {
        field(1, "type", type);
        field(2, "cost1", cost1);
        field(3, "cost2", cost2);
        field(4, "star", star);
        field(5, "starpro", starpro);
        field(6, "goodsList", goodsList);
    }
};

}  // namespace nightreap
