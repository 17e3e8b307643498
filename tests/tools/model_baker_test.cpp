/*
 * Bakes small model sources written in the tests and checks what comes out: the geometry read back
 * from the GLB file, the nodes of a template made from a model, or the refusals that Bake returns,
 * where an empty list means success. MeshOf and VolumeOf turn one model entry into numbers that
 * can be worked out by hand. The last test bakes nothing of its own: it opens the shipped models
 * with tinygltf and holds them to rules that loading alone does not enforce.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/render/glb_accessor.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/template.hpp"
#include "pack/packer.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using support::Bake;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Read from its file, which each bake writes anew.
Model BakedModel(const std::string& name) {
    return Model::Decode(pack::ReadFile(support::TestFolder() + "/baked/resources/Models/" + name + ".glb"), name);
}

// The entry and the parts go in as arguments, so their braces stay as written, while those of the
// format text are doubled. Only the model's first part is returned, as a copy, because the model
// itself ends with the return.
Mesh MeshOf(const std::string& entry, const std::string& parts = "{}") {
    EXPECT_THAT(Bake({{"models/a.yaml", fmt::format("parts: {}\nmodels: {{thing: {}}}", parts, entry)}}), IsEmpty());
    return *BakedModel("thing").parts[0].mesh;
}

/// Above 0 only when the faces look outward.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a signed tetrahedron with the origin, and for a closed solid the sum is
    // its volume wherever it stands. For the box of 1 by 2 by 3 at x = 5, the far side adds 6 *
    // 5.5 / 3 = 11, the near side takes off 6 * 4.5 / 3 = 9, the top adds 2, the bottom 0, and the
    // last two sides 1 each: 6 in all.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// A taper of 0 gives a pyramid of 3 * 3 * 1 / 3 = 3. Mirroring on x and z makes 4 boxes. The
// repeated row has 3 boxes 2 apart, and the 90 in its spot turns it from x to -z, so it reaches
// from 0.5 to -4.5. The loop skips i = 2 and leaves volumes 1 and 3, centred at x = 2 and 6.
TEST(ModelBaker, SolidsAreClosedFaceOutwardAndStandWhereTheyArePut) {
    const struct {
        const char* entry;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {"{box: [1, 2, 3], on: [5, 0, 0]}", 6, {4.5, 0, -1.5}, {5.5, 2, 1.5}},
        {"{box: [3, 1, 3], taper: 0}", 3, {-1.5, -0.5, -1.5}, {1.5, 0.5, 1.5}},
        {"{box: 1, from: [0, 0, 1], to: [0, 0, 5]}", 4, {-0.5, -0.5, 1}, {0.5, 0.5, 5}},
        {"{loft: [[2, 1], [0, 1]], sides: 4}", 2, {-0.5, 0, -0.5}, {0.5, 2, 0.5}},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6, {0, 0, -1}, {2, 2, 1}},
        {"{box: 1, at: [2, 0, 1], mirror: xz}", 4, {-2.5, -0.5, -1.5}, {2.5, 0.5, 1.5}},
        {"{box: 1, spots: [[10, 0, 90]], repeat: [3, 2, 0]}", 3, {9.5, -0.5, -4.5}, {10.5, 0.5, 0.5}},
        {"{each: {i: 1..3}, if: i!=2, box: [1, i, 1], on: [i*2, 0, 0]}", 4, {1.5, 0, -0.5}, {6.5, 3, 0.5}},
    };
    for (const auto& [entry, volume, min, max] : cases) {
        SCOPED_TRACE(entry);
        const Mesh mesh = MeshOf(entry);
        // The volume would miss a solid in the wrong place, and the bounds one whose faces look
        // inward, so both are checked.
        EXPECT_NEAR(VolumeOf(mesh), volume, 1e-3);
        EXPECT_LT(glm::distance(mesh.bounds.min, min) + glm::distance(mesh.bounds.max, max), 1e-3);
    }
}

TEST(ModelBaker, AModelIsBakedAgainWhenAPartThatItUsesChanges) {
    // The outer part names the one it draws only through a parameter, so the dependence shows once
    // the parameter is filled in. Half of box 2 is 1 and half of box 4 is 2; a model kept from the
    // first bake would still give 1.
    const std::string outer = "outer: {params: {which: inner}, part: $which}";
    EXPECT_FLOAT_EQ(MeshOf("{part: outer}", "{" + outer + ", inner: {box: 2}}").bounds.max.x, 1);
    EXPECT_FLOAT_EQ(MeshOf("{part: outer}", "{" + outer + ", inner: {box: 4}}").bounds.max.x, 2);
}

TEST(ModelBaker, ATemplateGetsTheBonesMeshesAndPiecesOfAModel) {
    ASSERT_THAT(Bake({{"models/a.yaml", R"(
models:
  figure:
    bones: {hips: [~, 0, 1, 0], R arm: [hips, .5, 1.5, 0]}
    shapes:
      - {mirror: x, bone: R arm, box: .2, at: [.5, 1, 0]}
      - {piece: marks/flag, at: [0, 3, 0], scale: 2}
)"},
                      {"pieces/marks/flag.yaml", "tag: Marker"},
                      {"templates/Figure.yaml", "use: models/figure"}}),
                IsEmpty());
    Node& figure = Instantiate(*Template::Load("Figure"));
    EXPECT_EQ(figure.Find("flag")->tag, "Marker");
    EXPECT_EQ(figure.Find("flag")->LocalScale(), Vec3(2));

    // The source names only the right arm, and the mirror made this bone. Its box is centred on it
    // and reaches 0.1 to each side, so moving it to -5 puts the leftmost corner at -5.1, while the
    // right arm stays at 0.5 + 0.1 = 0.6.
    figure.Find("hips/L arm")->SetPosition({-5, 1.5f, 0});
    std::vector<MeshVertex> vertices;
    figure.Find("body")->Get<SkinnedMeshRenderer>()->Deform(vertices);
    const auto [left, right] =
        std::ranges::minmax(vertices, {}, [](const MeshVertex& each) { return each.position.x; });
    EXPECT_NEAR(left.position.x, -5.1, 1e-4);
    EXPECT_NEAR(right.position.x, 0.6, 1e-4);
}

TEST(ModelBaker, AMistakeIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: ff0000}", "no such key"},
        {"{part: nothing}", "no part \"nothing\""},
        {"{part: thing}", "uses itself"},
        {"{box: 1, bone: tail}", "0 bones are named \"tail\""},
        {"{box: 1/0}", ""},
        {"{bones: {a: [~, 0, 0, 0]}, clips: {nod: {length: 1, keys: {.5: {a: [9, 0, 0]}}}}}", "keys rise from 0"},
    };
    for (const auto& [entry, reason] : cases) {
        EXPECT_THAT(Bake({{"models/a.yaml", fmt::format("models:\n  thing: {}", entry)}}),
                    ElementsAre(AllOf(HasSubstr("a.yaml:2"), HasSubstr(reason))))
            << entry;
    }
}

// What a model gives a part is refused where it was given, in the model's name. A slip in the part itself is refused
// once, for all the models that use it.
TEST(ModelBaker, AValueThatAModelGivesAPartIsRefusedWhereItIsGiven) {
    const struct {
        const char *color, *with;
        int line;
        const char* reason;
    } cases[] = {
        {"paint", "{paint: ff00zz}", 8, R"(model odd: color: "ff00zz" is neither a colour (rrggbb or rrggbbaa))"},
        {"paint", "{count: ten}", 8, R"(model odd: i: "ten" is not a number)"},
        {"paitn", "{}", 4, R"(color: "paitn" is neither a colour)"},
    };
    for (const auto& [color, with, line, reason] : cases) {
        const std::string models = fmt::format(R"(parts:
  body:
    params: {{paint: ff0000, count: 2}}
    color: {}
    shapes: [{{each: {{i: 1..$count}}, box: 1, at: [i, 0, 0]}}]
models:
  plain: {{part: body}}
  odd: {{part: body, with: {}}})",
                                               color, with);
        // The plain model keeps the defaults and must bring no refusal. The eighth line of the
        // source is where odd gives its value; the fourth is the colour inside the part, refused
        // once although both models use it.
        EXPECT_THAT(Bake({{"models/a.yaml", models}}),
                    ElementsAre(HasSubstr(fmt::format("a.yaml:{}: {}", line, reason))))
            << with;
    }
    // A model is all of its lines, and a part below it is not its own.
    const std::pair<const char*, const char*> layouts[] = {
        {"parts:\n  body: {params: {paint: ff0000}, color: $paint, box: 1}\n"
         "models:\n  odd:\n    part: body\n    with:\n      paint: ff00zz\n",
         R"(a.yaml:7: model odd: color: "ff00zz" is neither)"},
        {"models:\n  plain: {part: body}\nparts:\n  body: {color: paitn, box: 1}\n",
         R"(a.yaml:4: color: "paitn" is neither)"},
    };
    for (const auto& [models, refusal] : layouts) {
        EXPECT_THAT(Bake({{"models/a.yaml", models}}), ElementsAre(HasSubstr(refusal))) << models;
    }
}

/// The rules of glTF 2.0 that a parser does not hold a file to.
void ExpectSoundPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const tinygltf::Accessor& places = file.accessors.at(primitive.attributes.at("POSITION"));
    // Three numbers each for min and max, which glTF demands for positions.
    ASSERT_EQ(places.minValues.size() + places.maxValues.size(), 6);
    for (const auto& [name, accessor] : primitive.attributes)
        EXPECT_EQ(file.accessors.at(accessor).count, places.count);
    if (!primitive.attributes.contains("NORMAL")) return;
    const GlbAccessor normals(file, primitive.attributes.at("NORMAL"));
    for (size_t i = 0; i < normals.Size(); ++i) ASSERT_NEAR(glm::length(normals.At(i)), 1, 5e-4);
}

TEST(ModelBaker, EveryShippedModelIsValidGltf) {
    int count = 0;
    for (const auto& path : pack::fs::directory_iterator(AppDataPath() + "/resources/Models")) {
        SCOPED_TRACE(path.path().string());
        tinygltf::Model file;
        std::string error, warning;
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path.path())) << error;
        // glTF aligns data to the size of its components, which is at most 4 bytes, and a view may
        // not be empty.
        for (const tinygltf::BufferView& view : file.bufferViews)
            EXPECT_TRUE(view.byteOffset % 4 == 0 && view.byteLength > 0);
        for (const tinygltf::Mesh& mesh : file.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives) ExpectSoundPrimitive(file, primitive);
        }
        for (const tinygltf::Animation& clip : file.animations) {
            // Key times are single numbers, and glTF demands their bounds.
            for (const auto& sampler : clip.samplers) EXPECT_EQ(file.accessors.at(sampler.input).maxValues.size(), 1);
        }
        ++count;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace engine
