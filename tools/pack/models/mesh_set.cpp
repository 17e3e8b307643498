/*
 * Collects shaped faces into one draft mesh per name, then hands the finished meshes to the
 * model's parts. Add bakes place, colour and bone into the vertices in model space, and MoveInto
 * later decides from those bones whether a mesh is skinned. MoveInto needs the root and the bones
 * in the model already, and it empties the drafts, so it runs once, after the last Add.
 */
#include "pack/models/mesh_set.hpp"

#include "engine/render/noise.hpp"
#include "pack/models/skeleton.hpp"

namespace pack {
namespace {

using engine::Mesh;
using engine::Model;

/// Replaces the indices of parts in the skin by places in a list of bones, which it answers with.
std::vector<int> BindToBones(Mesh& mesh, const Model& model) {
    // Places follow first use: parts 7, 7, 3 become 0, 0, 1 with bones {7, 3}. Bind poses grow in
    // step with the list, each moving model space to its bone's rest place.
    std::vector<int> bones;
    for (engine::BoneWeights& weights : mesh.skin) {
        const int part = weights.bones[0];
        auto bone = std::find(bones.begin(), bones.end(), part);
        if (bone == bones.end()) {
            bone = bones.insert(bone, part);
            mesh.bindPoses.emplace_back(1.f)[3] = engine::Vec4(-RestPlace(model, part), 1);
        }
        weights.bones[0] = static_cast<uint16_t>(bone - bones.begin());
    }
    return bones;
}

}  // namespace

float ChanceAt(Vec3 place, int salt) {
    // Rounding to steps of 1/200 lets places that differ by float noise share a chance; unsigned
    // cells let the products wrap instead of overflowing.
    const glm::uvec3 cell = glm::ivec3(glm::round(place * 200.f));
    return engine::Hash(int32_t(cell.x * 7919 + cell.y), int32_t(cell.z * 613 + unsigned(salt)));
}

void MeshSet::Add(const std::vector<Face>& faces, const Mat4& transform, const Finish& finish) {
    Draft& draft = drafts_[finish.mesh];
    Mesh& mesh = draft.mesh;
    draft.shader = finish.shader;
    // A mirroring transform reverses the winding, so corners are reversed to keep normals outward.
    const bool turnsOver = glm::determinant(glm::mat3(transform)) < 0;
    float low = INFINITY, high = -INFINITY;
    for (const Face& face : faces) {
        for (const Vec3& point : face) low = std::min(low, point.y), high = std::max(high, point.y);
    }

    for (Face face : faces) {
        // Corners that coincide are merged, so a quad pinched at one end becomes a triangle.
        face.erase(std::unique(face.begin(), face.end(), engine::NearlyEqual), face.end());
        if (face.size() > 1 && engine::NearlyEqual(face.front(), face.back())) face.pop_back();
        if (turnsOver) std::reverse(face.begin(), face.end());
        Face placed = face;
        for (Vec3& point : placed) point = transform * engine::Vec4(point, 1);
        const Vec3 area = NormalOf(placed);
        // Without this, a face with no area would have its normal divided by zero.
        if (glm::length(area) < 1e-9f) continue;
        const Vec3 normal = glm::normalize(area);
        if (isScenery_ && normal.y < -0.9f) continue;

        // One chance for the whole face: a mottle of 0.1 gives a shade from 0.9 to 1.1.
        const float shade = 1 + finish.mottle * (2 * ChanceAt(placed[0] + placed[2] + normal, 0) - 1);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (uint32_t i = 0; i < face.size(); ++i) {
            // Height is measured before the transform and over the whole shape, so a fade follows
            // the shape when it is turned.
            const float height = high > low ? (face[i].y - low) / (high - low) : 0;
            const Color color = engine::Lerp(finish.color, finish.fade.value_or(finish.color), height);
            mesh.vertices.push_back({placed[i],
                                     finish.glows ? Vec3() : normal,
                                     {},
                                     engine::Color32::From(color * Color{shade, shade, shade, 1})});
            mesh.skin.push_back({{static_cast<uint16_t>(finish.bone)}});
            // A fan around the first corner: a quad starting at vertex 10 gives 10, 11, 12 and 10,
            // 12, 13.
            if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }
}

void MeshSet::MoveInto(Model& model, const std::string& mainName) {
    for (auto& [name, draft] : drafts_) {
        Mesh& mesh = draft.mesh;
        if (mesh.indices.empty()) continue;
        const auto named =
            std::find_if(model.parts.begin() + 1, model.parts.end(), [&](auto& part) { return part.name == name; });
        const bool skinned = named == model.parts.end() && std::any_of(mesh.skin.begin(), mesh.skin.end(),
                                                                       [](auto& each) { return each.bones[0] != 0; });
        // When no part has the name, this is the size of the list, which is the index of the part
        // pushed below.
        int index = static_cast<int>(named - model.parts.begin());
        if (name.empty() && !skinned) {
            index = 0;
        } else if (named == model.parts.end()) {
            model.parts.push_back({.name = name.empty() ? mainName : name, .parent = 0});
        }

        // Taken only after the push, which may move the parts.
        Model::Part& part = model.parts[index];
        if (skinned) {
            part.bones = BindToBones(mesh, model);
        } else {
            mesh.skin.clear();
            const Vec3 origin = RestPlace(model, index);
            for (engine::MeshVertex& vertex : mesh.vertices) vertex.position -= origin;
        }
        mesh.MeasureBounds();
        part.shader = draft.shader;
        part.isScenery = isScenery_ && name.empty();
        part.mesh = engine::Make<Mesh>(std::move(mesh));
    }
}

}  // namespace pack
