/*
 * Places meshes in the world and hands them to the painter. A shape gets its mesh either from a
 * name, loaded on creation, or from the component it is copied from. Rigid meshes go out unchanged
 * with their node's matrix, while skinned ones are bent on the CPU at every paint and go out
 * already in world space.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

namespace {

/// How far limbs may swing, or a body fall, outside the rest pose, as a share of its longest side.
constexpr float kPoseMargin = 0.6f;

}  // namespace

Bounds ShapeRenderer::WorldBounds() const { return Transformed(mesh ? mesh->bounds : Bounds{}, Host().WorldMatrix()); }

void ShapeRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("mesh", meshName_, "mesh");
}

// `other` must be a `ShapeRenderer`, since the cast is unchecked. The copy shares the mesh, so
// `WhenCreated` has no need to load it by name.
void ShapeRenderer::CopyStateFrom(const Component& other) {
    Renderer::CopyStateFrom(other);
    mesh = static_cast<const ShapeRenderer&>(other).mesh;
}

void ShapeRenderer::WhenCreated() {
    Renderer::WhenCreated();
    const std::string name = std::exchange(meshName_, {});
    if (!name.empty() && !mesh) mesh = Mesh::Load(name);
}

void MeshRenderer::Paint(Painter& painter) {
    if (mesh) painter.DrawMesh(*mesh, Host().WorldMatrix(), material);
}

// Needs a mesh; `Paint` checks for one first. Whatever `vertices` held is replaced.
void SkinnedMeshRenderer::Deform(std::vector<MeshVertex>& vertices) const {
    // The entry after the bones serves every index that names none.
    const size_t boneCount = std::min(bones.size(), mesh->bindPoses.size());
    std::vector<Mat4> poses(boneCount + 1, Host().WorldMatrix());
    for (size_t i = 0; i < boneCount; ++i) {
        // The bind pose takes a vertex from the mesh's space to the bone's, and the bone's matrix
        // takes it on to the world. A bone that is gone keeps the node's own matrix from the line
        // that fills `poses`.
        if (bones[i]) poses[i] = bones[i]->WorldMatrix() * mesh->bindPoses[i];
    }
    // With 20 bones, index 25 is clamped to 20, the extra entry.
    const auto poseOf = [&](size_t bone) -> const Mat4& { return poses[std::min(bone, boneCount)]; };
    const auto place = [](MeshVertex& vertex, const Mat4& pose) {
        const Vec3 x = pose[0], y = pose[1], z = pose[2];
        vertex.position = x * vertex.position.x + y * vertex.position.y + z * vertex.position.z + Vec3(pose[3]);
        // The translation is left out, as a normal is a direction. Its length is not restored, so
        // scale carries over into it, and a zero normal stays zero.
        vertex.normal = x * vertex.normal.x + y * vertex.normal.y + z * vertex.normal.z;
    };

    vertices = mesh->vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i >= mesh->skin.size()) {
            place(vertices[i], poses.back());
        } else if (const BoneWeights& skin = mesh->skin[i]; skin.weights[0] == 1) {
            // A vertex wholly on one bone skips the blend of four matrices.
            place(vertices[i], poseOf(skin.bones[0]));
        } else {
            Mat4 blend(0);
            for (int each = 0; each < 4; ++each) blend += poseOf(skin.bones[each]) * skin.weights[each];
            place(vertices[i], blend);
        }
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds rest = ShapeRenderer::WorldBounds();
    const Vec3 size = rest.Size();
    // Added on every side: a rest box of 1 by 2 by 0.5 gets 0.6 * 2 = 1.2 all round.
    const float margin = kPoseMargin * std::max({size.x, size.y, size.z});
    return {rest.min - margin, rest.max + margin};
}

void SkinnedMeshRenderer::Paint(Painter& painter) {
    if (!mesh) return;
    std::vector<MeshVertex> vertices;
    Deform(vertices);
    // The vertices are already in the world, so the position serves to look up the light.
    painter.DrawDeformed(*mesh, vertices, Host().Position(), material);
}

void SkinnedMeshRenderer::Describe(Fields& field) {
    ShapeRenderer::Describe(field);
    field("bones", bones);
}

}  // namespace engine
