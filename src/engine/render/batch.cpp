/*
 * Keeps a batch's triangles in memory, uploads them when painted after a change, and lists the
 * batch with the stage for as long as it lives.
 */
#include "engine/render/batch.hpp"

#include "engine/render/stage.hpp"

namespace engine {

std::vector<uint32_t> QuadIndices(size_t vertexCount) {
    std::vector<uint32_t> indices;
    indices.reserve(vertexCount / 4 * 6);
    // Eight vertices give 0 1 2 0 2 3 and 4 5 6 4 6 7; leftover vertices short of four are
    // ignored.
    for (uint32_t first = 0; first + 4 <= vertexCount; first += 4) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return indices;
}

Batch::Batch() { Stage::Instance().batches.push_back(this); }

Batch::~Batch() {
    // Asks for an existing stage, so that a late destructor does not need one.
    if (Stage* stage = Stage::Existing()) std::erase(stage->batches, this);
}

void Batch::SetQuads(std::vector<BatchVertex> vertices) {
    indices_ = QuadIndices(vertices.size());
    vertices_ = std::move(vertices);
    geometry_.MarkStale();
}

void Batch::SetTriangles(std::vector<BatchVertex> vertices, std::vector<uint32_t> indices) {
    // Checked before anything is replaced, so a throw leaves the old triangles in place.
    for (const uint32_t index : indices) {
        if (index >= vertices.size()) throw Error("A batch of {} vertices has no vertex {}", vertices.size(), index);
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    geometry_.MarkStale();
}

void Batch::Paint(Painter& painter) {
    if (!geometry_.IsCurrent()) geometry_.Upload(vertices_, indices_);
    painter.DrawBatch(*this, geometry_);
}

}  // namespace engine
