#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/gpu_geometry.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Camera;
class Painter;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// Two triangles for every four vertices.
std::vector<uint32_t> QuadIndices(size_t vertexCount);

/// A rectangle outside which nothing shows; the last `softness` units inside each edge fade out.
struct SoftClip {
    Vec2 min, max;
    Vec2 softness;
};

/// Flat triangles that are drawn every frame for as long as the batch lives, in one draw call: alpha-blended,
/// two-sided, hidden by solid models in front of them, and writing no depth. Its fields cost nothing to change.
class Batch {
public:
    /// White when empty.
    Shared<Texture> texture;
    /// From the vertices' space to the world.
    Mat4 transform{1};
    float alpha = 1;
    /// In the vertices' space.
    std::optional<SoftClip> clip;
    bool visible = true;
    /// Every camera that sees this layer draws it, unless `camera` names the only one that does.
    int layer = 0;
    Ref<Camera> camera;
    /// Lower queues are drawn first; within a queue, see-through models and particles, then batches by `order`.
    int renderQueue = kTransparentQueue;
    int order = 0;

    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// Four vertices a quad, going round it.
    void SetQuads(std::vector<BatchVertex> vertices);
    /// Three indices a triangle. Throws when one names no vertex.
    void SetTriangles(std::vector<BatchVertex> vertices, std::vector<uint32_t> indices);

    std::span<const BatchVertex> Vertices() const { return vertices_; }
    bool IsEmpty() const { return indices_.empty(); }

    /// Its triangles are sent to the graphics card again only after a change.
    void Paint(Painter& painter);

private:
    std::vector<BatchVertex> vertices_;
    std::vector<uint32_t> indices_;
    GpuGeometry geometry_;
};

}  // namespace engine
