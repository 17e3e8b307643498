#pragma once

#include "engine/data/json.hpp"

namespace engine {

/// What the copies of an object, an array or an untyped value share.
struct Json::Container {
    Kind kind = Kind::Untyped;
    // Records have a few dozen members at most, for which a search beats a hash table.
    std::vector<Member> members;
    std::vector<Json> items;
};

}  // namespace engine
