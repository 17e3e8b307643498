#pragma once

#include "engine/render/model.hpp"
#include "pack/models/solids.hpp"

namespace pack {

/// How a shape's faces are coloured, and where they belong.
struct Finish {
    Color color;
    /// The colour at the shape's top, when it differs.
    std::optional<Color> fade;
    /// How much faces differ in brightness.
    float mottle = 0;
    bool glows = false;
    /// The part that moves it; 0 is the root.
    int bone = 0;
    /// The mesh that takes it; the model's main one when empty.
    std::string mesh;
    engine::Shader shader = engine::Shader::Lit;
};

/// Gathers the faces of a model into flat-shaded meshes.
class MeshSet {
public:
    /// Scenery is only ever seen from above, so it keeps no undersides.
    explicit MeshSet(bool isScenery) : isScenery_(isScenery) {}

    void Add(const std::vector<Face>& faces, const Mat4& transform, const Finish& finish);
    /// A mesh named after a bone goes onto that bone. The others become children of the root, skinned when bones
    /// move them; a main mesh that is not skinned goes onto the root itself.
    void MoveInto(engine::Model& model, const std::string& mainName);

private:
    struct Draft {
        engine::Mesh mesh;
        engine::Shader shader = engine::Shader::Lit;
    };

    bool isScenery_;
    std::map<std::string, Draft> drafts_;
};

/// A fixed random fraction for a place, so that moving one thing reshuffles no other.
float ChanceAt(Vec3 place, int salt);

}  // namespace pack
