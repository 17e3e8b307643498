/*
 * Picks a mesh out of a loaded model by name, and works out the boxes that enclose meshes at rest
 * and after a transform.
 */
#include "engine/render/mesh.hpp"

#include "engine/core/log.hpp"
#include "engine/render/model.hpp"

namespace engine {

Shared<const Mesh> Mesh::Load(std::string_view name) {
    const auto [model, part] = Model::LoadFor(name);
    if (!model) return nullptr;
    for (const Model::Part& each : model->parts) {
        if (each.mesh && (part.empty() || each.name == part)) return each.mesh;
    }
    LogOnce(LogLevel::Error, fmt::format("There is no mesh \"{}\"", name));
    return nullptr;
}

void Mesh::MeasureBounds() {
    // Starting at the first vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) bounds.Include({vertex.position, vertex.position});
}

Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    const Vec3 center = transform * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    Vec3 reach;
    // Absolute values let turned axes add up: half sizes (1, 2, 3) after a quarter turn about y
    // reach (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
