#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.hpp"

namespace pack {

/// The name under which a level declares an area of its battle/field by its corners: "101 22,0,0 42,0,18".
std::string FieldArea(std::string_view levelName, engine::Vec3 min, engine::Vec3 max);

}  // namespace pack
