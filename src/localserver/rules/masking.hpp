#pragma once

#include "localserver/tables/row.hpp"

namespace nightreap::localserver {

/// Each draws an offset, adds it to the masked members of a record that holds real values, and stores it there.
void MaskPlayer(const Row& player);
void MaskGoods(const Row& goods);

/// Adds an offset to every stat of a record.
void ShiftStats(const Row& record, int offset);

/// Appends a masked row to the table of item attributes.
void AddGoodsAttribute(int gid, int type, const std::string& fieldname, int value);

/// A goods row holds its real numbers for as long as this lives.
class Unmasked {
public:
    explicit Unmasked(Row goods);
    ~Unmasked();
    Unmasked(const Unmasked&) = delete;
    Unmasked& operator=(const Unmasked&) = delete;

private:
    Row goods_;
};

}  // namespace nightreap::localserver
