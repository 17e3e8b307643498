#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// What the start buttons of the dungeon window's two right-hand panels ask for.
struct FuBenStep {
    static constexpr int kGetReady = 0;
    static constexpr int kFight = 1;
};

/// Takes a map's id and a `FuBenStep`.
using StarFuBenDelegateEvent = Handler<int, int>;

/// Where the dungeon window's panels rest, and how long they take to come and to go.
constexpr Vec3 kLeftPanelPlace{-232, 0, 0};
constexpr Vec3 kRightPanelPlace{235, 0, 0};
constexpr float kPanelInSeconds = 0.5f;
constexpr float kPanelOutSeconds = 0.2f;

}  // namespace nightreap
