/*
 * Keeps indexed triangles in OpenGL buffers and draws them. Callers ask `IsCurrent`, call `Upload`
 * when it says no, and then `Draw`. Both uploads go through `Send`, which leaves the vertex array
 * and vertex buffer bound for the attribute descriptions that follow.
 */
#include "engine/render/gpu_geometry.hpp"

#include <GLES3/gl3.h>

#include "engine/render/batch.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

// As the vertex shader numbers them.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal };

template <class Vertex>
void DescribeAttribute(Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Records the buffer bound at this moment, so `Send` must come first. Types other than float
    // are normalised: a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class Vertex>
void DescribeCommonAttributes() {
    DescribeAttribute<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace

bool GpuGeometry::IsCurrent() {
    // Creating the layout succeeds only once in a context, so the news that it was missing is kept
    // in `stale_` until the next upload.
    stale_ |= layout_.Create(GpuName::Kind::VertexArray);
    return !stale_;
}

void GpuGeometry::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    Send(std::as_bytes(vertices), indices);
    DescribeCommonAttributes<MeshVertex>();
    DescribeAttribute<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
}

void GpuGeometry::Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    Send(std::as_bytes(vertices), indices);
    DescribeCommonAttributes<BatchVertex>();
}

void GpuGeometry::Send(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    layout_.Create(GpuName::Kind::VertexArray);
    vertices_.Create(GpuName::Kind::Buffer);
    indices_.Create(GpuName::Kind::Buffer);
    // Bound before the index buffer, because the vertex array remembers that binding and `Draw`
    // relies on it.
    glBindVertexArray(layout_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
    indexCount_ = static_cast<int>(indices.size());
    stale_ = false;
}

void GpuGeometry::Draw() const {
    glBindVertexArray(layout_.Get());
    // The null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
