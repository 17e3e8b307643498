#pragma once

#include "drive/driver.hpp"

namespace drive {

/// That many random taps and drags on whatever takes touches, with random pauses. The seed decides them all.
void Monkey(Driver& driver, int count);

}  // namespace drive
