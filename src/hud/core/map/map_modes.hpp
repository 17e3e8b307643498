#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

constexpr int kModeCount = 3;
/// The difficulty of the last fight is stored under this city id.
constexpr int kModeOfAllCities = 0;

/// A map as it is on one difficulty. On an unknown difficulty it is locked.
struct MapInMode {
    static MapInMode Of(const MapVO& map, int model);

    bool isOpened() const { return status > 0; }
    bool isPass() const { return status > 1; }

    int status = 0;
    int stars = 0;
    int energy = 0;
    int recommendedLevel = 1;
    int dropId = 0;
};

std::string ModeName(int model);

/// The goods that stand for a drop table: the last that it wants shown. Empty when there are none.
Shared<GoodsBasic> ShownDropOf(int dropId);

/// The picture of the place that a map lies in.
std::string ThumbnailOf(const MapVO& map);

}  // namespace nightreap
