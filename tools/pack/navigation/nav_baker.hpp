#pragma once

#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/physics/volume.hpp"

namespace pack {

/// A solid that the navigation cannot take.
class UnfitSolid : public engine::Error {
public:
    UnfitSolid(size_t solid, std::string_view reason) : Error("{}", reason), solid(solid) {}

    /// Its index among the solids.
    size_t solid;
};

/// The bytes of an `engine::NavMesh` over the floors among these solids and around the rest; empty with no floor.
/// Throws `UnfitSolid` for a solid far from the middle of the world, and for the floor that takes the ground past its
/// bound.
std::string BakeNavMesh(const std::vector<engine::Volume>& solids);

}  // namespace pack
