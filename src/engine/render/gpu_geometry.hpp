#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gpu_name.hpp"

namespace engine {

struct BatchVertex;
struct MeshVertex;

/// Indexed triangles on the graphics card.
class GpuGeometry {
public:
    /// False until the first upload, after `MarkStale`, and in a new context.
    bool IsCurrent();
    void MarkStale() { stale_ = true; }

    void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
    void Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
    void Draw() const;
    int TriangleCount() const { return indexCount_ / 3; }

private:
    void Send(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GpuName layout_, vertices_, indices_;
    int indexCount_ = 0;
    bool stale_ = true;
};

}  // namespace engine
