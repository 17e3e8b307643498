#pragma once

#include <map>

#include "engine/render/batch.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

class LightMap;

/// A level's ground, buildings and props as one mesh that never moves. Its light is worked out once, and it is drawn
/// in a few large tiles, those out of view left out.
class Scenery final : public ShapeRenderer {
public:
    Mesh InWorld() const;
    /// Cuts `placed`, which is `InWorld()`, into tiles lit by the map.
    void Relight(const Mesh& placed, const LightMap& map);

    void Paint(Painter& painter) override;

private:
    struct Tile {
        Bounds bounds;
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        GpuGeometry geometry;
    };

    /// Drawn in this order, so that each has already hidden part of the next. The subsoil lies below height 0.
    enum class Stratum { Standing, Ground, Subsoil };

    struct TileKey {
        Stratum stratum;
        int x, z;

        auto operator<=>(const TileKey&) const = default;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    std::map<TileKey, Tile> tiles_;
};

}  // namespace engine
