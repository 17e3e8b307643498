/*
 * Moves panels out of view by position alone.
 */
#include "hud/core/habits/parking.hpp"

#include "engine/display/display.hpp"

namespace nightreap {

float ParkingDistance() { return 2 * engine::ScreenSize().x; }

void Park(ui::AnyNode panel, ParkSide side) {
    // The side's value is the sign: on a screen 1000 wide, Left gives -2000.
    panel->SetLocalPosition(engine::Vec3(static_cast<float>(side) * ParkingDistance()));
}

}  // namespace nightreap
