/*
 * Decodes a binary glTF file into a model of parts, meshes, lights and animation clips.
 * `Model::Decode` parses the bytes and hands the result to `GlbReader`, which walks the node tree
 * of one scene, parents before children, and notes in `partOfNode_` which part each node became.
 * Bones and clips refer to nodes, so they are resolved only after the whole walk. Positions,
 * normals, rotations and bind poses go through `Mirrored`, and triangles are turned over to match.
 * An index beyond one of the file's lists throws `std::out_of_range`, which `Decode` rewords as
 * damage.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/glb_accessor.hpp"
#include "engine/render/model.hpp"

namespace engine {
namespace {

// Bounds the recursion of `ReadNode`, so that a long chain of nodes cannot exhaust the stack.
constexpr int kDeepestTree = 128;

// Numbers beyond the fourth are ignored, and missing ones keep their fallback: {2, 3} over (1, 1,
// 1, 1) gives (2, 3, 1, 1).
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 fallback) {
    for (size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// glTF stores w last, while the constructor takes it first.
Quat QuatOf(Vec4 xyzw) { return Mirrored(glm::normalize(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z))); }

/// glTF colours are linear; the root is close enough to the curve of a screen.
Color ScreenColor(Vec4 linear) {
    // Negative channels are cut to 0 first, since their root would be NaN. A linear 0.25 becomes
    // 0.5; alpha stays as it is.
    const Vec3 rgb = glm::sqrt(glm::max(Vec3(linear), 0.f));
    return {rgb.r, rgb.g, rgb.b, linear.a};
}

// A missing key gives a shared null value, so callers can read optional settings without testing
// for them. It is static because a reference to it is returned.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key) {
    static const tinygltf::Value kNothing;
    return object.Has(key) ? object.Get(key) : kNothing;
}

bool IsSet(const tinygltf::Value& flag) { return flag.IsBool() && flag.Get<bool>(); }

/// Leaves an image encoded: only those that a material uses are decoded.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

/// Turns a parsed file into a model. Every index in the file is checked as it is followed.
class GlbReader {
public:
    // A -1 marks a node that has not been read, which serves both the tree check in `ReadNode` and
    // the scene check in `PartOf`.
    explicit GlbReader(const tinygltf::Model& file) : file_(file), partOfNode_(file.nodes.size(), -1) {}

    Model Read() {
        // The default scene is -1 when the file names none, and then the first scene is taken.
        const std::vector<int>& roots = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
        // A single root becomes part 0 itself, with parent -1. Otherwise an empty part 0 is added
        // to hold the roots together.
        if (roots.size() != 1) model_.parts.emplace_back();
        for (const int root : roots) ReadNode(root, roots.size() == 1 ? -1 : 0, 0);
        // Until here `bones` holds node numbers, because a skin may name a joint that the walk
        // reaches later than the mesh.
        for (Model::Part& part : model_.parts) {
            for (int& bone : part.bones) bone = PartOf(bone);
        }
        for (const tinygltf::Animation& animation : file_.animations) model_.clips.push_back(ReadClip(animation));
        // Moves the result out, so a reader serves for one call.
        return std::move(model_);
    }

private:
    int PartOf(int node) const {
        if (partOfNode_.at(node) < 0) throw Error("node {} is not in the scene", node);
        return partOfNode_[node];
    }

    void ReadNode(int index, int parent, int depth) {
        // A node met twice has two parents or lies on a cycle. The checked access here also covers
        // the plain one on the next line.
        if (partOfNode_.at(index) >= 0 || depth > kDeepestTree) throw Error("its nodes are not a tree");
        const tinygltf::Node& node = file_.nodes[index];
        Model::Part part{.name = node.name, .parent = parent};
        ReadPose(node, part);
        if (node.mesh >= 0) ReadShape(node, part);
        if (const auto lamp = node.extensions.find("KHR_lights_punctual"); lamp != node.extensions.end()) {
            const tinygltf::Light& light = file_.lights.at(Member(lamp->second, "light").GetNumberAsInt());
            part.light = {ScreenColor(VectorOf(light.color, Vec4(1))), float(light.intensity), float(light.range)};
        }
        // Recorded before the children are read, as they take this number for their parent.
        // Parents thus stand before their children in `parts`.
        partOfNode_[index] = static_cast<int>(model_.parts.size());
        model_.parts.push_back(std::move(part));
        for (const int child : node.children) ReadNode(child, partOfNode_[index], depth + 1);
    }

    static void ReadPose(const tinygltf::Node& node, Model::Part& part) {
        if (node.matrix.size() == 16) {
            // A node gives either one matrix or separate values. Here the length of each column is
            // the scale, so a column (0, 2, 0) gives 2, and the z and y columns give the rotation.
            const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
            part.position = matrix[3];
            for (int axis = 0; axis < 3; ++axis) part.scale[axis] = glm::length(matrix[axis]);
            part.rotation = LookRotation(matrix[2], matrix[1]);
            return;
        }
        part.position = Mirrored(Vec3(VectorOf(node.translation, {})));
        part.rotation = QuatOf(VectorOf(node.rotation, {0, 0, 0, 1}));
        part.scale = VectorOf(node.scale, Vec4(1));
    }

    void ReadShape(const tinygltf::Node& node, Model::Part& part) const {
        const auto mesh = Make<Mesh>();
        for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives) {
            // Points, lines, strips and fans are skipped.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) ReadPrimitive(primitive, node.skin >= 0, *mesh);
        }
        mesh->MeasureBounds();
        if (node.skin >= 0) {
            const tinygltf::Skin& skin = file_.skins.at(node.skin);
            const GlbAccessor poses(file_, skin.inverseBindMatrices);
            // Without inverse bind matrices the accessor is empty and `MatrixAt` answers with the
            // identity, so there is still one bind pose for each joint.
            for (size_t i = 0; i < skin.joints.size(); ++i) mesh->bindPoses.push_back(Mirrored(poses.MatrixAt(i)));
            part.bones = skin.joints;
        }
        part.mesh = mesh;
        part.isScenery = IsSet(Member(node.extras, "scenery"));
        // A missing or unknown shader name falls back to `Lit`.
        part.shader = ShaderNamed(Member(node.extras, "shader").Get<std::string>()).value_or(Shader::Lit);
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, bool skinned, Mesh& mesh) const {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return GlbAccessor(file_, found == primitive.attributes.end() ? -1 : found->second);
        };
        const GlbAccessor positions = attribute("POSITION"), normals = attribute("NORMAL"),
                          uvs = attribute("TEXCOORD_0"), colors = attribute("COLOR_0"), joints = attribute("JOINTS_0"),
                          weights = attribute("WEIGHTS_0");
        const tinygltf::Material material =
            primitive.material < 0 ? tinygltf::Material() : file_.materials.at(primitive.material);
        const bool glows = material.extensions.contains("KHR_materials_unlit");
        const Vec4 tint = VectorOf(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        // The mesh has room for one texture, so the first primitive that brings one decides it.
        if (!mesh.texture) mesh.texture = ReadTexture(material.pbrMetallicRoughness.baseColorTexture.index);

        // Primitives share one vertex list, and the indices of each count from its own first
        // vertex.
        const size_t first = mesh.vertices.size();
        for (size_t i = 0; i < positions.Size(); ++i) {
            // Unlit materials get a zero normal, and others without normals point up. Colour and
            // tint are multiplied while still linear: 1 * 0.25 becomes 0.5 on screen and 128 as a
            // byte.
            mesh.vertices.push_back({Mirrored(Vec3(positions.At(i))),
                                     glows ? Vec3() : Mirrored(Vec3(normals.At(i, {0, 1, 0, 0}))), uvs.At(i),
                                     Color32::From(ScreenColor(colors.At(i, Vec4(1)) * tint))});
            // `skin` runs parallel to `vertices`. A vertex without weights hangs wholly on its
            // first joint.
            if (skinned) mesh.skin.push_back(WeightsOf(joints.At(i), weights.At(i, {1, 0, 0, 0})));
        }
        ReadTriangles(GlbAccessor(file_, primitive.indices), first, mesh);
    }

    static BoneWeights WeightsOf(Vec4 joints, Vec4 weights) {
        BoneWeights result{.weights = weights};
        // Converting a float outside the range of the integer is undefined, so such a joint
        // becomes `UINT16_MAX` instead. The comparisons also fail for NaN.
        for (int i = 0; i < 4; ++i)
            result.bones[i] = joints[i] >= 0 && joints[i] < UINT16_MAX ? uint16_t(joints[i]) : UINT16_MAX;
        return result;
    }

    static void ReadTriangles(const GlbAccessor& indices, size_t first, Mesh& mesh) {
        const size_t vertexCount = mesh.vertices.size() - first;
        // Without indices the vertices are taken in order, three to a triangle. Leftover corners
        // are dropped: a count of 8 gives two triangles.
        const size_t count = indices.Size() > 0 ? indices.Size() : vertexCount;
        for (size_t triangle = 0; triangle + 3 <= count; triangle += 3) {
            // Mirroring turns a triangle over, so two corners change places.
            for (const size_t corner : {triangle, triangle + 2, triangle + 1}) {
                const size_t index = indices.Size() > 0 ? indices.IndexAt(corner) : corner;
                // Checked before the shift by `first`; afterwards a bad index could land on a
                // vertex of another primitive.
                if (index >= vertexCount) throw Error("a triangle names the missing vertex {}", index);
                mesh.indices.push_back(static_cast<uint32_t>(first + index));
            }
        }
    }

    Shared<Texture> ReadTexture(int index) const {
        if (index < 0) return nullptr;
        const std::vector<unsigned char>& bytes = file_.images.at(file_.textures.at(index).source).image;
        // The bytes are still encoded, as `KeepImageBytes` left them, so this is where a damaged
        // picture is noticed.
        return Make<Texture>(Image::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, "inside it"));
    }

    Shared<const AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        const auto clip = Make<AnimationClip>();
        clip->name = animation.name;
        clip->loops = IsSet(Member(animation.extras, "loop"));
        // Channels that move the same part gather in one track, so its moves, turns and scales
        // stay together.
        std::map<int, AnimationClip::Track> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int part = PartOf(channel.target_node);
            const float end =
                ReadKeys(animation.samplers.at(channel.sampler), channel.target_path, model_.parts[part], tracks[part]);
            clip->length = std::max(clip->length, end);
        }
        for (auto& [part, track] : tracks) clip->tracks.push_back(std::move(track));
        return clip;
    }

    /// Answers with the time of the last key.
    float ReadKeys(const tinygltf::AnimationSampler& sampler, const std::string& property, const Model::Part& rest,
                   AnimationClip::Track& track) const {
        const GlbAccessor times(file_, sampler.input), values(file_, sampler.output);
        // A spline stores each value between its two tangents.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        track.bone = rest.name;
        float time = 0;
        for (size_t i = 0; i < times.Size(); ++i) {
            time = std::max(time, times.At(i).x);
            // The value of key 2 in a spline is therefore number 2 * 3 + 1 = 7. The tangents
            // themselves are not used.
            const Vec4 value = values.At(spline ? i * 3 + 1 : i);
            // Keys are stored relative to the rest pose: height 1.5 over a rest of 1 is a move of
            // 0.5, and scale 3 over a rest of 2 is a factor of 1.5.
            if (property == "translation") track.moves.Add(time, Mirrored(Vec3(value)) - rest.position);
            if (property == "rotation") track.turns.Add(time, glm::conjugate(rest.rotation) * QuatOf(value));
            if (property == "scale") track.scales.Add(time, Vec3(value) / rest.scale);
        }
        return time;
    }

    const tinygltf::Model& file_;
    std::vector<int> partOfNode_;
    Model model_;
};

}  // namespace

Model Model::Decode(std::string_view bytes, std::string_view origin) {
    try {
        tinygltf::TinyGLTF parser;
        // Must be set before parsing, as the parser calls it for each image while loading.
        parser.SetImageLoader(KeepImageBytes, nullptr);
        tinygltf::Model file;
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            // Keeps the first line of the parser's report, or all of it when there is no line
            // break.
            throw Error("{}", error.substr(0, error.find('\n')));
        }
        return GlbReader(file).Read();
    } catch (const std::out_of_range&) {
        throw Error("The model {} is damaged: it refers to something that it does not hold", origin);
    } catch (const std::exception& error) {
        throw Error("The model {} is damaged: {}", origin, error.what());
    }
}

}  // namespace engine
