#pragma once

#include <string>
#include <vector>

#include "engine/physics/volume.hpp"

namespace pack {

/// The bytes of an `engine::NavMesh` over the floors among these solids and around the rest; empty with no floor.
std::string BakeNavMesh(const std::vector<engine::Volume>& solids);

}  // namespace pack
