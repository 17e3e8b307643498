#pragma once

#include "pack/models/entry.hpp"

namespace pack {

/// A flat convex polygon, going round clockwise as seen from outside.
using Face = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

/// The faces of the shape that an entry describes, centred on the origin unless it lists its own points. `length`
/// replaces its height when it runs between two points. Empty when the entry is no shape.
std::vector<Face> ShapeOf(const Entry& entry, std::optional<float> length);

/// Capitals and digits one unit high, as strokes in the x-y plane that read from +z. Others leave a gap.
std::vector<Face> Lettering(std::string_view text);

/// Not normalised: its length is twice the area.
Vec3 NormalOf(const Face& face);

}  // namespace pack
