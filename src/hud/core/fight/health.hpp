#pragma once

#include <algorithm>

#include "game/base/records/live_thing_vo.hpp"

namespace nightreap {

/// The share of its hit points that a living thing has left.
inline float HealthShare(const LiveThingVo& thing) {
    return static_cast<float>(thing.hp()) / static_cast<float>(thing.maxHp());
}

/// "120 /300". The last blow may take the record below 0, which is not shown.
inline std::string HealthText(const LiveThingVo& thing, std::string_view slash = " /") {
    return fmt::format("{}{}{}", std::max(thing.hp(), 0), slash, thing.maxHp());
}

}  // namespace nightreap
