#pragma once

#include <vector>

#include "localserver/tables/row.hpp"

namespace nightreap::localserver {

/// The goods rows as a command found them. Its reply tells the game of every row that it made, changed or took out, as
/// the save then holds it, so that the bag is the one that a restart reads: a model lists what it gave, and what came
/// with that, as the parts of a gun, joins the list here.
class GoodsInReply {
public:
    GoodsInReply();

    /// Adds to the reply's "goods" each row that changed since and that it does not list; a row taken out of the table
    /// is listed as gone.
    void Complete(const Row& reply) const;

private:
    struct Before {
        int id;
        Row row;
        uint64_t changes;
    };
    /// By id.
    std::vector<Before> rows_;
};

}  // namespace nightreap::localserver
