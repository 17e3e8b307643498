#pragma once

#include "drive/driver.hpp"

namespace drive {

/// Plays the running battle with the stick and the buttons, tapping through guide steps. It stops when the fight is
/// over (a result or a revive offer is up, or the scene has changed) or `until` holds, and says whether that came
/// within the time.
bool Fight(Driver& driver, float seconds, const std::function<bool()>& until = {});

}  // namespace drive
