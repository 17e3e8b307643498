#pragma once

#include "net/base_command.hpp"

namespace nightreap {

/// `PLAYER_UPPOWER`: the items to feed.
struct CCMD15302 final : BaseCommand {
    explicit CCMD15302(std::vector<int> gidList = {}) : gidList(std::move(gidList)) {}
    FormFields paramData() const override { return Form({{"gids", gidList}}); }

    std::vector<int> gidList;
};

/// `UPDATE_SKILL` and `BUY_SKILL`: `type` is 0 for one level, 1 for as many as possible, 3 to equip.
struct CCMD15303 final : BaseCommand {
    explicit CCMD15303(int id = 0, int type = 0) : id(id), type(type) {}
    FormFields paramData() const override { return Form({{"sid", id}, {"type", type}}); }

    int id;
    int type;
};

/// `VIEW_UPPOWER`.
struct CCMD15304 final : BaseCommand {
    explicit CCMD15304(int id = 0) : id(id) {}
    FormFields paramData() const override { return Form({{"sid", id}}); }

    int id;
};

}  // namespace nightreap
