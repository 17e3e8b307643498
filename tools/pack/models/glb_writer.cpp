/*
 * Encodes an engine model as binary glTF in memory. Write makes one node for each part and one
 * animation for each clip; the helpers append to the lists of `file_` and return the index of what
 * they added, by which glTF objects refer to each other. AddAccessor gathers the numeric data in
 * `bytes_`, which becomes the single buffer once everything else is written. Geometry and motion
 * pass through Mirrored on the way out, and triangles are wound the other way to match.
 */
#include "pack/models/glb_writer.hpp"

#include <tiny_gltf.h>

#include <sstream>

namespace pack {
namespace {

using namespace engine;
using Value = tinygltf::Value;

constexpr const char* kUnlit = "KHR_materials_unlit";
constexpr const char* kLights = "KHR_lights_punctual";

Vec4 Xyzw(Quat turn) { return {turn.x, turn.y, turn.z, turn.w}; }

template <class Vector>
std::vector<double> Doubles(const Vector& vector) {
    // The components lie side by side, so the address of the first begins a range; tinygltf wants
    // doubles.
    return {&vector[0], &vector[0] + Vector::length()};
}

/// The square undoes the root that the reader takes.
glm::u16vec4 LinearColor(Color32 color) {
    const Vec3 rgb = color.Rgb();
    // Alpha is not squared. Sixteen bits keep dark shades apart: a channel of 1/255 squares to
    // about 0.000015, which still rounds to 1 here but would be 0 in eight bits.
    return glm::round(Vec4(rgb * rgb, color.a / 255.f) * 65535.f);
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {}

    std::string Write() {
        file_.asset.generator = "nightreap-pack";
        // Part 0 is the scene's only root; other parts are reached through their parents.
        file_.scenes.emplace_back().nodes = {0};
        file_.defaultScene = 0;
        for (const Model::Part& part : model_.parts) AddNode(part);
        for (const auto& clip : model_.clips) AddClip(*clip);
        // This must come after the last accessor, since it moves the bytes away. A model without
        // any data gets no buffer.
        if (!bytes_.empty()) file_.buffers.emplace_back().data = std::move(bytes_);

        std::ostringstream stream;
        // The flags turn pretty printing off and binary output on.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true);
        return std::move(stream).str();
    }

private:
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int componentType, int target = 0) {
        tinygltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        // glTF wants data aligned to its component size. The element types used here have sizes
        // that are multiples of 4, so each view starts aligned without padding; a smaller element
        // would break that.
        view.byteOffset = bytes_.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(elements.data());
        bytes_.insert(bytes_.end(), first, first + view.byteLength);

        tinygltf::Accessor& accessor = file_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file_.bufferViews.size() - 1);
        accessor.count = elements.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return static_cast<int>(file_.accessors.size() - 1);
    }

    void UseExtension(const std::string& name) {
        auto& used = file_.extensionsUsed;
        if (std::find(used.begin(), used.end(), name) == used.end()) used.push_back(name);
    }

    void AddNode(const Model::Part& part) {
        tinygltf::Node node;
        node.name = part.name;
        node.translation = Doubles(Mirrored(part.position));
        if (part.scale != Vec3(1)) node.scale = Doubles(part.scale);
        // glTF has no fields for these, so they travel as extras, and only where they differ from
        // the default.
        Value::Object extras;
        if (part.isScenery) extras["scenery"] = Value(true);
        if (part.shader != Shader::Lit)
            extras["shader"] = Value(std::string(NamesOf(part.shader)[size_t(part.shader)]));
        if (!extras.empty()) node.extras = Value(extras);
        if (part.mesh) node.mesh = AddMesh(*part.mesh, part.shader);
        if (!part.bones.empty()) node.skin = AddSkin(part);
        if (part.light) node.extensions[kLights] = Value(Value::Object{{"light", Value(AddLight(*part.light))}});
        // Each part adds exactly one node, in order, so part indices serve as node indices. A
        // parent must come before its children, since its node is looked up here; the size before
        // the push is this node's own index.
        if (part.parent >= 0) file_.nodes[part.parent].children.push_back(static_cast<int>(file_.nodes.size()));
        file_.nodes.push_back(std::move(node));
    }

    int AddLight(const Model::Light& lamp) {
        UseExtension(kLights);
        tinygltf::Light& light = file_.lights.emplace_back();
        light.type = "point";
        // Squared like the vertex colours, so 0.5 becomes 0.25, and capped at 1, the most that
        // glTF allows in a light's colour.
        light.color = Doubles(glm::min(RgbOf(lamp.color) * RgbOf(lamp.color), 1.f));
        light.intensity = lamp.intensity;
        light.range = lamp.range;
        return static_cast<int>(file_.lights.size() - 1);
    }

    int AddMesh(const Mesh& mesh, Shader shader) {
        tinygltf::Mesh written;
        // A primitive has a single material, and glowing triangles need an unlit one, so the mesh
        // is split in two. A half with no vertices adds no primitive.
        for (const bool glows : {false, true}) AddPrimitive(mesh, glows, shader, written);
        file_.meshes.push_back(std::move(written));
        return static_cast<int>(file_.meshes.size() - 1);
    }

    /// Writes the triangles that glow, or those that do not.
    void AddPrimitive(const Mesh& mesh, bool glows, Shader shader, tinygltf::Mesh& written) {
        std::vector<Vec3> positions, normals;
        std::vector<glm::u16vec4> colors, joints;
        std::vector<uint32_t> indices, newIndex(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const MeshVertex& vertex = mesh.vertices[i];
            // A zero normal marks a vertex that glows. Kept vertices are renumbered: if only
            // vertex 1 of 0 to 3 glows, the other half maps 0, 2 and 3 to 0, 1 and 2.
            if ((vertex.normal == Vec3()) != glows) continue;
            newIndex[i] = static_cast<uint32_t>(positions.size());
            positions.push_back(Mirrored(vertex.position));
            normals.push_back(Mirrored(vertex.normal));
            colors.push_back(LinearColor(vertex.color));
            // Each vertex follows one bone, with the full weight written below; the other three
            // slots are filler.
            if (!mesh.skin.empty()) joints.emplace_back(mesh.skin[i].bones[0], 0, 0, 0);
        }
        if (positions.empty()) return;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The first corner speaks for all three, so a triangle must not mix glowing and other
            // vertices: `newIndex` holds 0 for those left out.
            if ((mesh.vertices[mesh.indices[i]].normal == Vec3()) != glows) continue;
            // Mirroring turns triangles inside out, so two corners are swapped: 4, 5, 6 is written
            // as 4, 6, 5.
            for (const size_t corner : {i, i + 2, i + 1}) indices.push_back(newIndex[mesh.indices[corner]]);
        }

        tinygltf::Primitive& primitive = written.primitives.emplace_back();
        const auto attribute = [&](const char* name, const auto& elements, int type,
                                   int componentType) -> tinygltf::Accessor& {
            primitive.attributes[name] = AddAccessor(elements, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
            return file_.accessors.back();
        };
        Bounds bounds{positions[0], positions[0]};
        for (const Vec3& position : positions) bounds.Include({position, position});
        tinygltf::Accessor& places =
            attribute("POSITION", positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // glTF requires the bounds of positions. They are set before the next attribute is added,
        // because growing the accessor list may invalidate `places`.
        places.minValues = Doubles(bounds.min);
        places.maxValues = Doubles(bounds.max);
        // glTF normals must have unit length, which the zero normals of glowing vertices do not.
        if (!glows) attribute("NORMAL", normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // Normalized makes a reader take 65535 as 1.
        attribute("COLOR_0", colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT).normalized = true;
        if (!joints.empty()) {
            attribute("JOINTS_0", joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            attribute("WEIGHTS_0", std::vector(joints.size(), Vec4(1, 0, 0, 0)), TINYGLTF_TYPE_VEC4,
                      TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.material = AddMaterial(glows, shader);
    }

    int AddMaterial(bool glows, Shader shader) {
        tinygltf::Material& material = file_.materials.emplace_back();
        // Set explicitly because glTF's default is 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.doubleSided = shader != Shader::Lit;
        if (shader != Shader::Lit) material.alphaMode = "BLEND";
        if (glows) {
            UseExtension(kUnlit);
            material.extensions[kUnlit] = Value(Value::Object());
        }
        return static_cast<int>(file_.materials.size() - 1);
    }

    int AddSkin(const Model::Part& part) {
        std::vector<Mat4> poses;
        // A part with bones needs a mesh as well, for its bind poses. glTF pairs joint and matrix
        // by position, so both lists must have the same order.
        for (const Mat4& pose : part.mesh->bindPoses) poses.push_back(Mirrored(pose));
        tinygltf::Skin& skin = file_.skins.emplace_back();
        skin.joints = part.bones;
        skin.inverseBindMatrices = AddAccessor(poses, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
        return static_cast<int>(file_.skins.size() - 1);
    }

    void AddClip(const AnimationClip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        // glTF animations have no loop flag, so it is kept as an extra.
        if (clip.loops) animation.extras = Value(Value::Object{{"loop", Value(true)}});
        for (const AnimationClip::Track& track : clip.tracks) {
            // Tracks refer to bones by part name. BuildClip takes those names from the model's
            // parts, and the first match wins, so names should be unique.
            const auto part = std::find_if(model_.parts.begin(), model_.parts.end(),
                                           [&](auto& each) { return each.name == track.bone; });
            const int node = static_cast<int>(part - model_.parts.begin());
            AddChannel(animation, node, "translation", track.moves,
                       [&](Vec3 move) { return Mirrored(part->position + move); });
            AddChannel(animation, node, "rotation", track.turns, [](Quat turn) { return Xyzw(Mirrored(turn)); });
            AddChannel(animation, node, "scale", track.scales, [](Vec3 scale) { return scale; });
        }
        file_.animations.push_back(std::move(animation));
    }

    template <class Key, class Convert>
    void AddChannel(tinygltf::Animation& animation, int node, const char* property, const Keys<Key>& keys,
                    Convert convert) {
        // Without a channel the node keeps its own value for this property.
        if (keys.times.empty()) return;
        using Vector = decltype(convert(keys.values[0]));
        std::vector<Vector> values;
        for (const Key& key : keys.values) values.push_back(convert(key));

        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        // Most channels of a clip share their times.
        const auto [times, added] = timelines_.try_emplace(keys.times);
        // A new timeline gets its index and its bounds, which glTF requires for sampler input,
        // before the output accessor is added; after that, back() would be another accessor.
        if (added) {
            times->second = AddAccessor(keys.times, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT);
            file_.accessors.back().minValues = {keys.times.front()};
            file_.accessors.back().maxValues = {keys.times.back()};
        }
        sampler.input = times->second;
        sampler.output = AddAccessor(values, Vector::length() == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4,
                                     TINYGLTF_COMPONENT_TYPE_FLOAT);

        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size() - 1);
        channel.target_node = node;
        channel.target_path = property;
    }

    const Model& model_;
    tinygltf::Model file_;
    std::vector<unsigned char> bytes_;
    // Maps each list of key times to its accessor. It lasts as long as the writer, so different
    // clips can share one too, if their times are exactly equal.
    std::map<std::vector<float>, int> timelines_;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace pack
