#pragma once

#include <algorithm>
#include <array>

#include "battle/home/open_function_manager.hpp"

namespace nightreap {

/// An object of the home room that wears a title.
struct RoomObject {
    const char* name;
    const char* titleKey;
    /// The feature that it stands for; 0 when it is always open.
    int functionId;
    /// Another object that glows with it when the feature opens.
    const char* companion = nullptr;
};

constexpr std::array kRoomObjects{
    RoomObject{"shubao01", "HOME_TILE_BACKPACK", FUNCTIONID::BAG},
    RoomObject{"wangge01", "HOME_TILE_WEAPON_PART", FUNCTIONID::WEAPON_PART},
    RoomObject{"qiangba", "HOME_TILE_SKILL", FUNCTIONID::SKILL},
    RoomObject{"gongzuotai01", "HOME_TILE_EQUIP_POLISH", FUNCTIONID::EQUIP_POLISH, "zuozi01"},
    RoomObject{"ditu01", "HOME_TILE_MAP", FUNCTIONID::WORLD_MAP},
    RoomObject{"zuozi02", "HOME_TILE_BET", FUNCTIONID::BET_MARKET, "diannao02"},
    RoomObject{"jiazi01", "HOME_TILE_MATERIAL", FUNCTIONID::MATERIAL},
    RoomObject{"shadai01", "HOME_TILE_UPPOWER", FUNCTIONID::UPPOWER},
    RoomObject{"beizi01", "HOME_TILE_FRIEND", FUNCTIONID::FRIEND},
    RoomObject{"daojuxiangzi", "HOME_TILE_STREN", FUNCTIONID::STREN},
    RoomObject{"yifugui01", "HOME_TILE_TUJIAN", 0},
};

/// Null for a feature that has no object.
inline const RoomObject* RoomObjectOf(int functionId) {
    const auto found = std::ranges::find(kRoomObjects, functionId, &RoomObject::functionId);
    return found == kRoomObjects.end() ? nullptr : &*found;
}

}  // namespace nightreap
