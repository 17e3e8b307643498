/*
 * Turns a model's source tree into parts, meshes, lamps and clips. Each entry passes through a
 * fixed chain: repetition and conditions, mirroring, spots, scattering, and then placing, which
 * adds its content and descends into nested parts and shapes. A Context is copied on the way down,
 * so a change reaches what lies inside an entry but never its neighbours. The model, the mesh set
 * and the two counters are shared by the whole walk, and the meshes move into the model last, when
 * its bones are known.
 */
#include "pack/models/model_builder.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "pack/models/clip_builder.hpp"
#include "pack/models/mesh_set.hpp"
#include "pack/models/model_nodes.hpp"
#include "pack/models/skeleton.hpp"
#include "pack/source/limits.hpp"

namespace pack {
namespace {

using engine::Model;

// The model itself counts as the first level, so parts may nest 23 deep beneath it.
constexpr int kDeepestPart = 24;
/// How long a chain of bones may be: many times a figure's, and short enough for the template of its nodes.
constexpr int kLongestChain = 32;
/// Many times the corners of the largest model, and few enough to be held with ease.
constexpr int64_t kMostCorners = 1'000'000;

// One list serves models, parts and shapes alike, since AddEntry checks them all against it. A key
// that new code reads has to be added here too.
constexpr std::string_view kModelKeys[] = {
    // Any entry.
    "at", "on", "from", "to", "rotate", "scale", "color", "shade", "vary", "mottle", "glow", "bone", "mesh", "shader",
    "mirror", "spots", "repeat", "piece", "scatter", "each", "let", "if", "shapes", "part", "with", "lamp", "bones",
    // Shapes.
    "box", "cylinder", "sphere", "loft", "extrude", "plate", "panel", "disc", "text", "depth", "sides", "corners",
    "bevel", "taper", "lean", "open", "rough", "fade",
    // Parts and models.
    "params", "palette", "scenery", "skin", "poses", "clips"};

// Salts draw different chances from the same place. Scatter takes four for each copy, 3 to 6 for
// the first and 7 to 10 for the second, so a salt added right after kScatter would fall among
// them; kRough takes three.
enum Salt { kPick, kVary, kSeed, kScatter, kRough = 1000 };

/// What an entry takes over from those around it.
struct Context {
    // From the entry's own space to the model's.
    Mat4 transform{1};
    Finish finish;
    // Points at a scope in the AddPart call that is under way, so a Context must not outlive that
    // call.
    const Scope* palette = nullptr;
    /// Inside a copy that is mirrored in x, where right bones stand for left ones.
    bool otherSide = false;
    // How many parts enclose this one, itself included; it catches a part that uses itself.
    int depth = 0;

    // The translation column. It also serves as the place from which an entry's chances are drawn.
    Vec3 Origin() const { return transform[3]; }
};

// Shifts each corner by up to `amount` either way along each axis: a chance of 0.75 with an amount
// of 0.2 gives +0.1. The chance hangs on the corner's place, so faces that share a corner move it
// alike and no gap opens. A lone face keeps its heights. Moved corners need not lie in one plane,
// so faces are cut into triangles.
void Roughen(std::vector<Face>& faces, float amount, Vec3 seed) {
    std::vector<Face> triangles;
    for (Face& face : faces) {
        const bool staysFlat = faces.size() == 1;
        for (Vec3& point : face) {
            const Vec3 chance{ChanceAt(point + seed, kRough), ChanceAt(point + seed, kRough + 1),
                              ChanceAt(point + seed, kRough + 2)};
            point += (chance * 2.f - 1.f) * amount * Vec3(1, !staysFlat, 1);
        }
        for (size_t i = 1; i + 1 < face.size(); ++i) triangles.push_back({face[0], face[i], face[i + 1]});
    }
    faces = std::move(triangles);
}

// Answers 0 for no faces, so that infinity never gets into a transform.
float LowestOf(const std::vector<Face>& faces) {
    float lowest = faces.empty() ? 0 : INFINITY;
    for (const Face& face : faces) {
        for (const Vec3& point : face) lowest = std::min(lowest, point.y);
    }
    return lowest;
}

/// The entry's own place, turn and scale.
Mat4 PlacementOf(const Entry& entry) {
    // `at` wins over `on` here, and `from` with `to` replaces both with the midpoint. `on` has a
    // second effect in AddShape, which lifts the shape.
    Vec3 position = entry.Vector("at", entry.Vector("on"));
    Quat rotation(1, 0, 0, 0);
    if (entry.Has("from")) {
        const Vec3 from = entry.Vector("from"), to = entry.VectorOf(entry.Value("to"));
        position = (from + to) / 2.f;
        const Vec3 along = engine::Normalized(to - from);
        // Its width stays along x, or as near to that as it can.
        const Vec3 front =
            engine::Normalized(glm::cross(std::abs(along.x) > 0.99f ? engine::kUp : engine::kRight, along));
        // The entry's y axis runs from `from` to `to`. A line nearly along x takes its cross
        // product with up instead, as the product with right would shrink to nothing.
        rotation = engine::LookRotation(front.z < 0 ? -front : front, along);
    }
    if (entry.Has("rotate")) {
        const Tree turn = entry.Value("rotate");
        // A single number turns about y only. The turn is multiplied on the right, so it happens
        // in the entry's own space, before the entry is aimed along its line.
        rotation *= engine::Euler(turn.IsScalar() ? Vec3(0, entry.NumberOf(turn), 0) : entry.VectorOf(turn));
    }
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), entry.Vector("scale", Vec3(1)));
}

/// The copies that the count of a `repeat` or `scatter` makes, at each of `starts` places.
int CountOf(const Tree& written, float count, size_t starts) {
    // Written as a negation so that NaN is refused too. The limit is checked in floats before the
    // conversion, so a huge count cannot overflow the int; a fraction is cut off, and 2.9 makes 2
    // copies.
    if (!(count >= 0)) written.Refuse(fmt::format("it makes {} copies, and a count is 0 or more", count));
    if (!(count * float(starts) <= kMostCopies)) {
        written.Refuse(
            fmt::format("it makes {:.0f} copies, and an entry makes at most {}", count * float(starts), kMostCopies));
    }
    return int(count);
}

/// Where an entry's copies stand: at each of its `spots`, a row of `repeat`.
std::vector<Mat4> SpotsOf(const Entry& entry) {
    std::vector<Mat4> starts;
    const Tree written = entry.Has("spots") ? entry.Value("spots") : Tree();
    for (const Tree& spot : written.List()) {
        std::vector<float> numbers = entry.NumbersOf(spot, 2, 3);
        // A spot is [x, z] or [x, z, degrees]; a missing turn becomes 0.
        numbers.resize(3);
        const Mat4 moved = glm::translate(Mat4(1), {numbers[0], 0, numbers[1]});
        starts.push_back(glm::rotate(moved, glm::radians(numbers[2]), engine::kUp));
    }
    // Only a missing `spots` stands for one copy in place. A list that is there but empty makes no
    // copies.
    if (!entry.Has("spots")) starts.emplace_back(1.f);
    if (!entry.Has("repeat")) return starts;

    const std::vector<float> row = entry.NumbersOf(entry.Value("repeat"), 3, 3);
    const int count = CountOf(entry.Value("repeat"), row[0], starts.size());
    std::vector<Mat4> spots;
    for (const Mat4& start : starts) {
        // Steps follow the spot's own turned axes. A row of [3, 2, 0] stands at x 0, 2 and 4, and
        // with two spots it makes six copies.
        for (int i = 0; i < count; ++i) spots.push_back(glm::translate(start, Vec3(row[1], 0, row[2]) * float(i)));
    }
    return spots;
}

// Builds one model: Build moves the result out, so a builder is used once. It keeps references to
// the library and the source, which must outlive it.
class ModelBuilder {
public:
    ModelBuilder(const ModelLibrary& library, const Tree& source)
        : library_(library),
          source_(source),
          palette_(library.Palette(nullptr)),
          isScenery_(Entry(source, palette_).Number("scenery") != 0),
          meshes_(isScenery_) {}

    // The root goes in first, because index 0 means the root wherever a parent or bone is given.
    // Clips and meshes wait until the walk has added the bones.
    Model Build() {
        model_.parts.push_back({.name = source_.key});
        AddPart(source_, {}, {.palette = &palette_});
        const Entry entry(source_, palette_);
        AddClips(entry, model_);
        meshes_.MoveInto(model_, entry.Text("skin", "body"));
        return std::move(model_);
    }

private:
    // The part sees its seed, its parameters and its colours, but none of the variables of the
    // entry that uses it; values cross over through `with` alone.
    void AddPart(const Tree& part, const Tree& arguments, Context context) {
        if (++context.depth > kDeepestPart) part.Refuse("this part uses itself");
        const Tree* parameters = part.Find("params");
        for (const Tree& argument : arguments.Members()) {
            if (!parameters || !parameters->Find(argument.key)) argument.RefuseKey("the part has no such parameter");
        }
        // A palette of the part's own replaces the user's, on top of the default one. Otherwise
        // the user's colours show through.
        const Scope palette = part.Find("palette") ? library_.Palette(part.Find("palette")) : Scope(context.palette);
        context.palette = &palette;
        Scope scope(&palette);
        // A whole number fixed by the part's place: a chance of 0.4375 gives 437. Copies in
        // different places can thus vary and still come out the same in each build.
        scope.Define("seed", part.WithText(std::to_string(int(ChanceAt(context.Origin(), kSeed) * 1000))));
        if (parameters) {
            for (const Tree& parameter : parameters->Members()) {
                const Tree* argument = arguments.Find(parameter.key);
                // Defaults are resolved in order, so one may use the seed and the parameters
                // written before it.
                scope.Define(parameter.key, argument ? *argument : scope.Resolve(parameter));
            }
        }
        AddEntry(part, scope, context);
    }

    // Keys are checked before `each` and `if`, so a wrong one is refused even in an entry that
    // makes nothing. Each turn gets a fresh scope, with `let` defined before `if` is read, so the
    // condition may use those variables.
    void AddEntry(const Tree& source, const Scope& outer, const Context& context) {
        Entry(source, outer).Allow(kModelKeys);
        const auto addOnce = [&](const Scope& turn) {
            Scope scope(&turn);
            if (const Tree* variables = source.Find("let")) scope.DefineAll(*variables);
            const Entry entry(source, scope);
            if (entry.Number("if", 1) != 0) AddMirrored(entry, context);
        };
        const Tree* each = source.Find("each");
        each ? outer.ForEach(*each, addOnce) : addOnce(outer);
    }

    void AddMirrored(const Entry& entry, const Context& context) {
        const std::string axes = entry.Text("mirror");
        if (!axes.empty() && axes != "x" && axes != "z" && axes != "xz") entry.Value("mirror").Refuse("x, z or xz");
        // The plain copy is always made; `x` or `z` adds one more, and `xz` makes four.
        for (const float x : {1.f, -1.f}) {
            for (const float z : {1.f, -1.f}) {
                if ((x < 0 && !axes.starts_with('x')) || (z < 0 && !axes.ends_with('z'))) continue;
                Context copy = context;
                // Mirrored before the entry's own placement, so the mirror plane is that of the
                // surroundings: an entry at x 2 gets its twin at x -2.
                copy.transform = glm::scale(context.transform, {x, 1, z});
                // Toggled, not set, so a mirror inside a mirror brings back the original side.
                copy.otherSide ^= x < 0;
                AddAtSpots(entry, copy);
            }
        }
    }

    void AddAtSpots(const Entry& entry, const Context& context) {
        for (const Mat4& spot : SpotsOf(entry)) {
            Context copy = context;
            copy.transform = context.transform * spot;
            AddScattered(entry, copy);
        }
    }

    void AddScattered(const Entry& entry, const Context& context) {
        Mat4 own = PlacementOf(entry);
        if (!entry.Has("scatter")) return AddPlaced(entry, context, context.transform * own);

        const std::vector<float> scatter = entry.NumbersOf(entry.Value("scatter"), 3, 3);
        const int count = CountOf(entry.Value("scatter"), scatter[0], 1);
        // Takes the position out of `own`, leaving its turn and scale. The area is centred on that
        // position but keeps the axes of the surroundings.
        const Mat4 middle = glm::translate(context.transform, Vec3(std::exchange(own[3], {0, 0, 0, 1})));
        // The count and the area are part of the seed, so two different scatters around one middle
        // need not fall alike.
        const Vec3 seed = Vec3(middle[3]) + Vec3(scatter[1], scatter[0], scatter[2]);
        for (int i = 0; i < count; ++i) {
            const auto chance = [&](int which) { return ChanceAt(seed, kScatter + i * 4 + which); };
            const Mat4 moved =
                glm::translate(middle, {(chance(0) - 0.5f) * scatter[1], 0, (chance(1) - 0.5f) * scatter[2]});
            const Mat4 turned = glm::rotate(moved, chance(2) * glm::two_pi<float>(), engine::kUp);
            // The size runs from 0.7 to 1.3 times the entry's own.
            AddPlaced(entry, context, glm::scale(turned * own, Vec3(0.7f + 0.6f * chance(3))));
        }
    }

    // The order matters: bones come first so that the entry and its shapes can name them, and the
    // finish is settled before the shape, the lamp and everything nested take it over.
    void AddPlaced(const Entry& entry, Context context, const Mat4& transform) {
        // Copies within copies multiply.
        if (++placed_ > kMostCopies) {
            throw ContentError(entry.source.Where(),
                               fmt::format("with the copies around it, this makes more than {} copies", kMostCopies));
        }
        context.transform = transform;
        if (const Tree* bones = entry.source.Find("bones")) AddBones(entry, *bones, context);
        TakeFinish(entry, context);
        AddShape(entry, context);
        if (entry.Has("lamp") && isScenery_) AddLamp(entry, context);
        if (entry.Has("piece")) AddPiece(entry, context);
        if (entry.Has("part")) {
            const Tree name = entry.Value("part");
            const Tree* part = library_.Find(name.Text());
            if (!part) name.Refuse(fmt::format("there is no part \"{}\"", name.text));
            AddPart(*part, entry.Has("with") ? entry.Value("with") : Tree(), context);
        }
        if (const Tree* shapes = entry.source.Find("shapes")) {
            for (const Tree& shape : shapes->List()) AddEntry(shape, entry.scope, context);
        }
    }

    // Keys that are absent leave the inherited value. Shade multiplies instead: 0.5 within 0.5
    // gives 0.25, unless the inner entry names a colour and so starts afresh.
    void TakeFinish(const Entry& entry, Context& context) const {
        Finish& finish = context.finish;
        if (entry.Has("color")) finish.color = entry.ColorOf(entry.Value("color"), ChanceAt(context.Origin(), kPick));
        const float shade =
            entry.Number("shade", 1) * (1 + entry.Number("vary") * (2 * ChanceAt(context.Origin(), kVary) - 1));
        finish.color = finish.color * Color{shade, shade, shade, 1};
        finish.mottle = entry.Number("mottle", finish.mottle);
        finish.glows = entry.Number("glow", finish.glows) != 0;
        finish.mesh = entry.Text("mesh", finish.mesh);
        if (entry.Has("bone")) {
            const Tree name = entry.Value("bone");
            // Within a mirrored copy the bone of the other side is looked up, so one written limb
            // serves both.
            finish.bone = FindBone(model_, context.otherSide ? name.WithText(OtherSide(name.Text())) : name);
        }
        if (entry.Has("shader")) {
            const auto shader = engine::ShaderNamed(entry.Text("shader"));
            // A mesh has a single shader for all its faces, hence the demand for a `mesh` in the
            // same entry.
            if (!shader || !entry.Has("mesh"))
                entry.Value("shader").Refuse("lit, unlit or additive, beside a mesh of its own");
            finish.shader = *shader;
        }
    }

    // Corners are counted before roughening cuts the faces up. With `on`, the shape is raised by
    // its lowest point: one that reaches down to -0.5 goes up by 0.5 and rests on its place. That
    // is measured before roughening, so roughness does not change the lift.
    void AddShape(const Entry& entry, const Context& context) {
        std::optional<float> length;
        if (entry.Has("from")) length = glm::distance(entry.Vector("from"), entry.Vector("to"));
        std::vector<Face> faces = ShapeOf(entry, length);
        if (faces.empty()) return;
        for (const Face& face : faces) corners_ += std::ssize(face);
        if (corners_ > kMostCorners) {
            throw ContentError(entry.source.Where(),
                               fmt::format("the model has more than {} corners in its shapes", kMostCorners));
        }
        const Mat4 transform = glm::translate(context.transform, {0, entry.Has("on") ? -LowestOf(faces) : 0, 0});
        if (entry.Has("rough")) Roughen(faces, entry.Number("rough"), context.Origin());
        Finish finish = context.finish;
        // Draws the same chance as `color` does in TakeFinish, as place and salt are the same.
        if (entry.Has("fade")) finish.fade = entry.ColorOf(entry.Value("fade"), ChanceAt(context.Origin(), kPick));
        meshes_.Add(faces, transform, finish);
    }

    // Written as [range, intensity], the reverse of the order in Light. The colour is the entry's
    // after shading, and the number of parts, which only grows, keeps lamp names apart.
    void AddLamp(const Entry& entry, const Context& context) {
        const std::vector<float> lamp = entry.NumbersOf(entry.Value("lamp"), 2, 2);
        if (lamp[0] <= 0 || lamp[1] < 0) entry.Value("lamp").Refuse("a range above 0 and an intensity are needed");
        model_.parts.push_back({.name = fmt::format("lamp{}", model_.parts.size()),
                                .parent = 0,
                                .position = context.Origin(),
                                .light = Model::Light{context.finish.color, lamp[1], lamp[0]}});
    }

    // Only place and size are passed on, the size as the lengths of the transform's axes. The
    // prefix in the name is how the node writer tells a piece from other parts.
    void AddPiece(const Entry& entry, const Context& context) {
        const Mat4& place = context.transform;
        model_.parts.push_back({.name = std::string(kPiecePrefix) + entry.Text("piece"),
                                .parent = 0,
                                .position = context.Origin(),
                                .scale = {glm::length(place[0]), glm::length(place[1]), glm::length(place[2])}});
    }

    /// Each is `name: [parent, x, y, z]`; a right one brings its left twin.
    void AddBones(const Entry& entry, const Tree& bones, const Context& context) {
        for (const Tree& bone : bones.Members()) {
            const Tree& values = entry.scope.Resolve(bone);
            if (values.List().size() != 4) bone.Refuse("a bone is [parent, x, y, z]");
            const Vec3 place{entry.NumberOf(values.items[1]), entry.NumberOf(values.items[2]),
                             entry.NumberOf(values.items[3])};
            // A null parent means the root. Any other must be in the model already, so parents are
            // written before their children.
            const Tree& parent = values.items[0];
            AddBone(bone.WithText(bone.key), parent, context.transform * engine::Vec4(place, 1));
            // A bone whose name has no other side is added once.
            if (OtherSide(bone.key) == bone.key) continue;
            // The parent changes sides as well, so the twin hangs from the twin's chain; a parent
            // without sides stays shared.
            AddBone(bone.WithText(OtherSide(bone.key)),
                    parent.IsNull() ? parent : parent.WithText(OtherSide(parent.Text())),
                    context.transform * engine::Vec4(engine::Mirrored(place), 1));
        }
    }

    // Takes a place in model space and stores it relative to the parent: 1.5 up under a parent at
    // 1 is kept as 0.5. Names must be unique, since bones are found by name.
    void AddBone(const Tree& name, const Tree& parentName, Vec3 place) {
        for (const Model::Part& part : model_.parts) {
            if (part.name == name.text) name.Refuse("the model has a node of this name already");
        }
        const int parent = parentName.IsNull() ? 0 : FindBone(model_, parentName);
        int chain = 1;
        // Counts the bone and its ancestors but not the root. It ends because a parent always has
        // a lower index than its child.
        for (int part = parent; part > 0; part = model_.parts[part].parent) ++chain;
        if (chain > kLongestChain) name.Refuse(fmt::format("its chain of bones is longer than {}", kLongestChain));
        model_.parts.push_back({.name = name.text, .parent = parent, .position = place - RestPlace(model_, parent)});
    }

    const ModelLibrary& library_;
    const Tree& source_;
    // Fields are initialised in this order, and each of the next two needs the one before it: the
    // palette to read `scenery`, and that flag to set up the meshes.
    Scope palette_;
    bool isScenery_;
    MeshSet meshes_;
    Model model_;
    int64_t placed_ = 0;
    int64_t corners_ = 0;
};

// A tree knows only where it starts, so the end is taken as the furthest line on which anything
// inside it starts.
int LastLineOf(const Tree& tree) {
    int last = tree.Where().line;
    for (const Tree& item : tree.items) last = std::max(last, LastLineOf(item));
    return last;
}

}  // namespace

Model BuildModel(const ModelLibrary& library, const Tree& source) {
    try {
        return ModelBuilder(library, source).Build();
    } catch (const ContentError& error) {
        // What the model gives its parts is refused where it was written, within the model; a slip in a shared part
        // is refused once, for all the models that use it.
        const Place& written = source.Where();
        const bool isOwn = error.place.file == written.file && error.place.line >= written.line &&
                           error.place.line <= LastLineOf(source);
        if (!isOwn) throw;
        throw ContentError(error.place, fmt::format("model {}: {}", source.key, error.reason), error.kind);
    }
}

}  // namespace pack
