#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The names of the item categories.
class GoodsSortList : public engine::Single<GoodsSortList> {
public:
    GoodsSortList();

    /// Equipment is named by its subtype, all else by its type.
    std::string getSort(int type, int subType) const;

    OrderedMap<int, std::string> goodsSort;
    int ss = 0;
};

}  // namespace nightreap
