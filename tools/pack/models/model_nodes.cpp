/*
 * Writes a model's parts as one line of nested YAML, starting at the root and descending through
 * the children. Meshes are only referred to, as model and part name joined by a colon.
 */
#include "pack/models/model_nodes.hpp"

#include "engine/text/text.hpp"

namespace pack {
namespace {

using engine::Model;

// Doubling keeps both signs literal: "it's $5" becomes 'it''s $$5'.
std::string Quoted(std::string_view text) {
    return "'" + engine::Replace(engine::Replace(text, "'", "''"), "$", "$$") + "'";
}

std::string ListOf(engine::Vec3 vector) { return fmt::format("[{:f}, {:f}, {:f}]", vector.x, vector.y, vector.z); }

std::string RendererOf(const Model& model, const Model::Part& part, std::string_view modelName) {
    const std::string fields = fmt::format("mesh: {}, shader: {}", Quoted(fmt::format("{}:{}", modelName, part.name)),
                                           NamesOf(part.shader)[size_t(part.shader)]);
    if (part.bones.empty()) return fmt::format("{}: {{{}}}", part.isScenery ? "Scenery" : "MeshRenderer", fields);
    std::string bones;
    // The order must stay that of the bind poses. A skinned part is a child of the root, so ".."
    // reaches bone 0.
    for (const int bone : part.bones) bones += (bone == 0 ? ".." : Quoted(model.parts[bone].name)) + ", ";
    return fmt::format("SkinnedMeshRenderer: {{{}, bones: [{}]}}", fields, bones);
}

std::string NodeOf(const Model& model, int index, std::string_view modelName) {
    const Model::Part& part = model.parts[index];
    if (part.name.starts_with(kPiecePrefix)) {
        const std::string piece = part.name.substr(kPiecePrefix.size());
        // The node is named after the last segment, so "a/b" gives "b"; without a slash, rfind's
        // npos plus 1 wraps to 0 and the whole name stays.
        return fmt::format("{{name: {}, use: {}, at: {}, scale: {}}}", Quoted(piece.substr(piece.rfind('/') + 1)),
                           Quoted(piece), ListOf(part.position), ListOf(part.scale));
    }
    std::string yaml =
        fmt::format("{{name: {}, at: {}, rotate: {}, scale: {}, ", Quoted(index == 0 ? modelName : part.name),
                    ListOf(part.position), ListOf(engine::EulerOf(part.rotation)), ListOf(part.scale));
    if (part.mesh) yaml += RendererOf(model, part, modelName) + ", ";
    if (const auto& light = part.light) {
        yaml += fmt::format("Lamp: {{color: [{:f}, {:f}, {:f}, 1], intensity: {:f}, range: {:f}}}, ", light->color.r,
                            light->color.g, light->color.b, light->intensity, light->range);
    }
    yaml += "children: [";
    // Parents come before their children in the list, so the search can start after this part, and
    // the root never finds itself.
    for (int child = index + 1; child < std::ssize(model.parts); ++child) {
        if (model.parts[child].parent == index) yaml += NodeOf(model, child, modelName) + ", ";
    }
    return yaml + "]}";
}

}  // namespace

std::string PieceOf(const Model& model, std::string_view name) { return NodeOf(model, 0, name); }

}  // namespace pack
