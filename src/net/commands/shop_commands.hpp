#pragma once

#include "net/base_command.hpp"

namespace nightreap {

/// `GET_SHOP_GOODS_LIST`.
struct CCMD15018 final : BaseCommand {
    explicit CCMD15018(int type = 0) : type(type) {}
    FormFields paramData() const override { return Form({{"uid", type}}); }

    int type;
};

/// `BUY_SHOP_GOODS`: the shop row, and the `ShopType` to pay with.
struct CCMD15019 final : BaseCommand {
    explicit CCMD15019(int type = 0, int id = 0) : type(type), id(id) {}
    FormFields paramData() const override { return Form({{"type", type}, {"id", id}}); }

    int type;
    int id;
};

/// The shop's reply; its rows and the goods bought come in the shared sections.
struct SCMD15018 final : BaseCommand {};

/// `BET_GOODS`: `num` is 1 for one draw and 2 for ten; `costtype` 1 pays with a ticket.
struct CCMD15300 final : BaseCommand {
    explicit CCMD15300(int type = 0, int num = 0, int costtype = 0) : type(type), num(num), costtype(costtype) {}
    FormFields paramData() const override { return Form({{"type", type}, {"num", num}, {"cost", costtype}}); }

    int type;
    int num;
    int costtype;
};

}  // namespace nightreap
