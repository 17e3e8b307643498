#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"

// A parked panel is out of sight but keeps running. Setting its working position brings it back.
namespace nightreap {

enum class ParkSide { Left = -1, Right = 1 };

/// Twice the screen's width.
float ParkingDistance();
void Park(ui::AnyNode panel, ParkSide side = ParkSide::Right);

}  // namespace nightreap
