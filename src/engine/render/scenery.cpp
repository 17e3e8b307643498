/*
 * Cuts the level's world-space mesh into square tiles with their light worked in, and draws those
 * in view. Enabling adds the scenery to the stage's lights; `Relight` then builds the tiles from
 * what `InWorld` returns, and `Paint` uploads a tile once it comes into view. Until the first
 * `Relight` there is nothing to draw.
 */
#include "engine/render/scenery.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"

namespace engine {

REGISTER_COMPONENT(Scenery);

namespace {

constexpr float kTileSide = 8;
constexpr float kGroundTileSide = 16;

// Ground carries coordinates into the light map, so its light can vary within a triangle. Standing
// faces have the light multiplied into their vertex colours, and a vertex without a normal keeps
// its plain colour.
BatchVertex Lit(const MeshVertex& vertex, bool isGround, const LightMap& map) {
    if (isGround) return {vertex.position, map.UvAt(vertex.position), vertex.color};
    if (vertex.normal == Vec3()) return {vertex.position, {}, vertex.color};
    return {vertex.position, {}, Color32::From(vertex.color.Rgb() * map.LightOn(vertex.position, vertex.normal))};
}

}  // namespace

Mesh Scenery::InWorld() const {
    if (!mesh) return {};
    Mesh placed{.vertices = mesh->vertices, .indices = mesh->indices, .bounds = WorldBounds()};
    const Mat4& transform = Host().WorldMatrix();
    for (MeshVertex& vertex : placed.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(Vec3(transform * Vec4(vertex.normal, 0)));
    }
    return placed;
}

void Scenery::Relight(const Mesh& placed, const LightMap& map) {
    tiles_.clear();
    // Where each vertex went last, so that the triangles of one face go on sharing it.
    std::vector<std::pair<const Tile*, uint32_t>> copies(placed.vertices.size());
    // Written as a sum so that a short or empty list cannot wrap below zero; one or two leftover
    // indices are ignored.
    for (size_t i = 0; i + 3 <= placed.indices.size(); i += 3) {
        const std::span corners(&placed.indices[i], 3);
        const MeshVertex &a = placed.vertices[corners[0]], &b = placed.vertices[corners[1]],
                         &c = placed.vertices[corners[2]];
        const bool isGround = LightMap::IsGround(a, b, c);
        // The first corner alone decides the stratum and the cell, so a triangle is never split.
        // It may reach past its square, and the bounds grow to hold it.
        const Stratum stratum = !isGround ? Stratum::Standing : a.position.y < 0 ? Stratum::Subsoil : Stratum::Ground;
        const Vec3 cell = a.position / (isGround ? kGroundTileSide : kTileSide);
        // Rounds down, not towards zero: ground at x = -3 gives -0.19 and cell -1, apart from cell
        // 0. A map never moves its entries, so the pointers in `copies` stay good as tiles are
        // added.
        Tile& tile = tiles_[{stratum, FloorToInt(cell.x), FloorToInt(cell.z)}];
        // Starts at a real corner, so that the default bounds do not count.
        if (tile.vertices.empty()) tile.bounds = {a.position, a.position};

        for (const uint32_t corner : corners) {
            // Only the latest tile is remembered. A vertex that comes back to an earlier tile is
            // copied there again.
            if (copies[corner].first != &tile) {
                const MeshVertex& vertex = placed.vertices[corner];
                copies[corner] = {&tile, static_cast<uint32_t>(tile.vertices.size())};
                tile.vertices.push_back(Lit(vertex, isGround, map));
                tile.bounds.Include({vertex.position, vertex.position});
            }
            tile.indices.push_back(copies[corner].second);
        }
    }
}

void Scenery::Paint(Painter& painter) {
    // The key compares the stratum first, which gives the drawing order.
    for (auto& [key, tile] : tiles_) {
        if (!painter.View().Touches(tile.bounds)) continue;
        if (!tile.geometry.IsCurrent()) tile.geometry.Upload(tile.vertices, tile.indices);
        // True for ground and subsoil alike, the two whose vertices carry light map coordinates.
        painter.DrawScenery(tile.geometry, key.stratum != Stratum::Standing);
    }
}

void Scenery::WhenEnabled() {
    ShapeRenderer::WhenEnabled();
    Stage::Instance().lights.Add(*this);
}

void Scenery::WhenDisabled() {
    ShapeRenderer::WhenDisabled();
    Stage::Instance().lights.Remove(*this);
}

}  // namespace engine
