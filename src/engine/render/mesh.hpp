#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/shared.hpp"
#include "engine/render/gpu_geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct MeshVertex {
    Vec3 position;
    /// Zero on a surface that glows: no light or shade touches it.
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

/// The bones that move one vertex.
struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles that any number of renderers share. Seen from the front, a triangle goes round clockwise.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    /// One for each vertex of a skinned mesh.
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space to the bone's at rest.
    std::vector<Mat4> bindPoses;
    /// Used where the renderer names none.
    Shared<Texture> texture;
    Bounds bounds;
    mutable GpuGeometry geometry;

    /// The mesh named "MODEL:NODE", or the first of "MODEL". Empty, and logged once, when there is none.
    static Shared<const Mesh> Load(std::string_view name);

    void MeasureBounds();
};

/// The smallest box along the axes that holds a transformed one.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);

}  // namespace engine
