#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.hpp"

namespace engine {

/// The ground that agents may walk on, as the packer baked it for a level.
class NavMesh {
public:
    /// A level's mesh is the built-in resource beside it with this extension.
    static constexpr std::string_view kExtension = ".navmesh";

    /// The mesh of the level that stands; null when it has none.
    static const NavMesh* Current();

    /// Throws, naming `origin`, when the bytes are no mesh.
    NavMesh(std::string bytes, std::string_view origin);
    ~NavMesh();

    /// The corners of the shortest way, without its start. It ends as near to the goal as one can get, and is empty
    /// when either end is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
