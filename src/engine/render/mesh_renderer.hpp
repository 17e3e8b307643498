#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Base of the renderers that draw a mesh.
class ShapeRenderer : public Renderer {
public:
    /// In a template, its name for `Mesh::Load`. Nothing is drawn when empty.
    Shared<const Mesh> mesh;

    Bounds WorldBounds() const override;

    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& other) override;

protected:
    void WhenCreated() override;

private:
    std::string meshName_;
};

/// Draws a rigid mesh at its node.
class MeshRenderer final : public ShapeRenderer {
public:
    void Paint(Painter& painter) override;
};

/// Draws a mesh that bends with bones, which are nodes. A vertex whose bone is missing stays with this node.
class SkinnedMeshRenderer final : public ShapeRenderer {
public:
    /// In the order of the mesh's `bindPoses`.
    std::vector<Ref<Node>> bones;

    /// The mesh's vertices as the bones hold them now, in the world.
    void Deform(std::vector<MeshVertex>& vertices) const;

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void Describe(Fields& field) override;
};

}  // namespace engine
