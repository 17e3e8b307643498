/*
 * Draws each combination of thing, place and time into a cell of one picture. `Sheet` works out
 * the grid and calls `Shoot` for each cell, which clears the scene, sets the thing up, aims the
 * camera, lets the time pass and captures the display. The scene, the main camera and the display
 * are shared by the whole process, so cells are made strictly one after another.
 */
#include "view/studio.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"
#include "pack/models/model_builder.hpp"
#include "pack/models/skeleton.hpp"
#include "pack/templates/compiler.hpp"

namespace view {
namespace {

using namespace engine;

constexpr std::string_view kLevelPrefix = "Levels/", kPartPrefix = "part:";
constexpr glm::ivec2 kSmallCell{400, 340};
// Limits the columns, not the width itself: a single cell wider than this still gets its column.
constexpr int kWidestSheet = 2000;
/// As the battle camera stands.
const Vec3 kGameOffset{7, 9, 7};
// Only the direction matters, because `AimCamera` uses it when no place is given and then works
// out the distance.
const Vec3 kPortraitOffset{0.7f, 0.55f, 1};

template <class T>
std::vector<Ref<T>> Everywhere() {
    std::vector<Ref<T>> all;
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<T>& each : root->GetAllInTree<T>()) all.push_back(each);
    }
    return all;
}

/// Of the meshes at rest; effects, which have none, get some room.
Bounds SceneBounds() {
    std::optional<Bounds> all;
    for (const Ref<ShapeRenderer>& shape : Everywhere<ShapeRenderer>()) {
        // The qualified call skips any override in a subclass, which keeps the measure to the mesh
        // at rest.
        const Bounds bounds = shape->ShapeRenderer::WorldBounds();
        all ? all->Include(bounds) : void(all = bounds);
    }
    return all.value_or(Bounds{Vec3(-1), Vec3(1)});
}

}  // namespace

// Keeps references to both arguments, so they have to outlive the studio.
Studio::Studio(pack::Packer& packer, const Options& options)
    : packer_(packer), options_(options), expander_(packer), models_(packer) {}

Image Studio::Sheet() {
    std::vector<std::optional<Vec3>> places(options_.places.begin(), options_.places.end());
    // One empty place stands for "look at the middle", so that the loops below still run once.
    if (places.empty()) places.emplace_back();
    const int count = static_cast<int>(options_.things.size() * places.size() * options_.times.size());
    const glm::ivec2 cell = options_.cellSize.value_or(count == 1 ? Display::kDesignSize : kSmallCell);
    // Six cells of 400 by 340 give 2000 / 400 = 5 columns and (6 + 4) / 5 = 2 rows. The lower
    // bound of 1 serves cells wider than the sheet's limit.
    const int columns = std::clamp(kWidestSheet / cell.x, 1, count);
    // Has to come before the first shot: the row copy below relies on captures of exactly this
    // size.
    Display::Instance().Resize(cell);

    Image sheet = Image::Filled(columns * cell.x, (count + columns - 1) / columns * cell.y, {0, 0, 0, 255});
    int index = 0;
    for (const std::string& thing : options_.things) {
        for (const std::optional<Vec3>& place : places) {
            for (const float time : options_.times) {
                const Image picture = Shoot(thing, place, time);
                const glm::ivec2 corner = glm::ivec2(index % columns, index / columns) * cell;
                for (int y = 0; y < cell.y; ++y)
                    std::copy_n(&picture.At(0, y), cell.x, &sheet.At(corner.x, corner.y + y));
                ++index;
            }
        }
    }
    return sheet;
}

// The old roots must be gone before `SetUp`, or a leftover camera or mesh would count in
// `AimCamera`. The camera is aimed before any time passes, so cells that differ only in time share
// their framing.
Image Studio::Shoot(const std::string& thing, std::optional<Vec3> place, float time) {
    for (const Ref<Node>& root : Node::Roots()) root->Destroy();
    Loop::RunFrame(0);
    SetUp(thing);
    AimCamera(place);
    Animate();
    Loop::RunFrame(0);
    Loop::RunFor(time);
    Image picture = Display::Instance().Capture();
    const DrawCounts& counts = Stage::Instance().LastCounts();
    fmt::print("{}: {} triangles in {} draw calls\n", thing, counts.triangles, counts.calls);
    return picture;
}

void Studio::SetUp(const std::string& thing) {
    const auto parse = [](const std::string& yaml) { return pack::Tree::Parse(yaml, "the command line"); };
    // A level gets no lighting piece; everything else is lit by the one from the options.
    if (thing.starts_with(kLevelPrefix)) return Levels::LoadNow(thing.substr(kLevelPrefix.size()));
    AddNode(parse("use: " + options_.lighting));
    // Text starting with a brace is taken as YAML as it stands. Otherwise "part:NAME" becomes
    // "part: NAME", and a plain name becomes "use: NAME".
    const pack::Tree source = parse(thing.starts_with('{')           ? thing
                                    : thing.starts_with(kPartPrefix) ? "part: " + thing.substr(kPartPrefix.size())
                                                                     : "use: " + thing);
    source.Find("part") ? AddPart(source) : AddNode(source);
}

void Studio::AddNode(const pack::Tree& node) {
    const LayerNames layers = ParseLayerNames(pack::ReadFile(packer_.Content() / "layers.txt"));
    Instantiate(pack::CompileTemplate({expander_.ExpandTemplate(node)}, layers, packer_));
}

// Walks by index because `RestPlace` needs the part's number in the model, and parts without a
// mesh are skipped without shifting it.
void Studio::AddPart(const pack::Tree& entry) const {
    const Model model = pack::BuildModel(models_, entry);
    for (int i = 0; i < std::ssize(model.parts); ++i) {
        if (!model.parts[i].mesh) continue;
        MeshRenderer& renderer = Node::Create().Add<MeshRenderer>();
        renderer.Host().SetPosition(pack::RestPlace(model, i));
        renderer.mesh = model.parts[i].mesh;
        renderer.material.shader = model.parts[i].shader;
    }
}

void Studio::Animate() const {
    for (const Ref<Animator>& animator : Everywhere<Animator>()) {
        for (const auto& [name, value] : options_.parameters) animator->SetFloat(name, value);
        // A chosen clip switches the animators off, so that the two do not both drive the same
        // pose.
        animator->SetEnabled(options_.clip.empty());
    }
    if (options_.clip.empty()) return;
    for (const Ref<Node>& root : Node::Roots()) {
        // Roots without a shape, such as a bare camera, get no player.
        if (root->GetInTree<ShapeRenderer>()) root->GetOrAdd<ClipPlayer>().clip = options_.clip;
    }
}

// Giving only "--fov" does not replace a level's own camera; a place or an offset does.
void Studio::AimCamera(std::optional<Vec3> place) const {
    // A level that brings its own camera is seen through that, unless told otherwise.
    if (Camera::Main() && !place && !options_.offset) return;
    Camera& camera = Camera::Main() ? *Camera::Main() : Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = options_.fieldOfView;
    Vec3 offset = options_.offset.value_or(place ? kGameOffset : kPortraitOffset);
    if (!place) {
        const Bounds bounds = SceneBounds();
        place = bounds.Center();
        // Half the diagonal over the tangent of half the angle would just fit the bounds; 0.55
        // leaves a margin. At 45 degrees a diagonal of 2 gives a distance of about 2.66.
        offset =
            Normalized(offset) * glm::length(bounds.Size()) * (0.55f / std::tan(glm::radians(camera.fieldOfView) / 2));
    }
    // The clip planes scale with the distance, so tiny and huge things both fit. The game offset
    // is about 13.4 long, which gives roughly 0.67 and 268.
    camera.nearClip = glm::length(offset) / 20;
    camera.farClip = glm::length(offset) * 20;
    camera.Host().SetPosition(*place + offset);
    camera.Host().LookAt(*place);
}

}  // namespace view
