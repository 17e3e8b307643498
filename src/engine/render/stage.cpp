/*
 * Draws the world through each camera in turn and tracks which renderers are in view. For one
 * camera, the renderers, shadows and batches it shows are gathered into one list, sorted by queue,
 * group and rank, and painted in that order. Noting what is seen is a separate step that the loop
 * runs, and it draws nothing.
 */
#include "engine/render/stage.hpp"

#include "engine/render/blob_shadow.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/screen_fade.hpp"
#include "engine/scene/loop.hpp"

namespace engine {
namespace {

/// One thing for a camera to draw, and its place in the order.
struct Item {
    /// Within a queue. Scenery follows the figures, which have then hidden part of it.
    enum class Group { Solids, Scenery, Shadows, SeeThrough, Batches };

    int queue;
    Group group;
    // Lower is drawn first: a signed distance for renderers, the batch's own order for batches.
    double rank;
    std::variant<Renderer*, BlobShadow*, Batch*> thing;

    bool operator<(const Item& other) const {
        return std::tie(queue, group, rank) < std::tie(other.queue, other.group, other.rank);
    }
};

/// Solids go from near to far, the rest from far to near.
Item ItemOf(Renderer& renderer, const Camera& camera) {
    const Material& material = renderer.material;
    // Depth along the view direction, not the straight distance; it is negative behind the camera.
    const float along = glm::dot(renderer.Host().Position() - camera.Host().Position(), camera.Host().Forward());
    // A NaN would break the ordering that the sort depends on.
    const float distance = std::isnan(along) ? 0 : along;
    // Negated, so the farthest comes first and nearer ones blend over it.
    if (material.shader != Shader::Lit) return {material.Queue(), Item::Group::SeeThrough, -distance, &renderer};
    const bool isScenery = dynamic_cast<Scenery*>(&renderer) != nullptr;
    return {material.Queue(), isScenery ? Item::Group::Scenery : Item::Group::Solids, distance, &renderer};
}

bool IsDrawnBy(const Batch& batch, const Camera& camera) {
    if (!batch.visible || batch.alpha <= 0 || batch.IsEmpty()) return false;
    // A batch tied to a camera is drawn by that one whatever its layer; the others go by layer.
    return batch.camera ? batch.camera == &camera : camera.Sees(batch.layer);
}

}  // namespace

// Hooked to the loop and not called from `Draw`, so renderers still learn that they are out of
// view when nothing is drawn.
Stage::Stage() { Loop::At(Phase::Draw).Add(this, &Stage::NoteWhatIsSeen); }

void Stage::Draw(glm::ivec2 surfaceSize) {
    const std::vector<Ref<Camera>> order = Camera::All();
    const auto showsWorld = [](const Ref<Camera>& camera) { return !camera->orthographic && !camera->target; };
    // Searched from the back, for the last perspective camera without a target of its own.
    const auto lastOfWorld = std::find_if(order.rbegin(), order.rend(), showsWorld);
    const ScreenFade& fade = ScreenFade::Instance();

    painter_.BeginFrame(surfaceSize, lights.Map());
    for (const Ref<Camera>& camera : order) {
        painter_.BeginCamera(*camera, camera->orthographic ? Atmosphere{} : lights.CurrentAtmosphere());
        DrawThrough(*camera);
        // Done before this camera ends, so whatever later cameras draw is neither smoothed nor
        // faded. Without a world camera there is no iterator to read, and both steps are left out.
        if (lastOfWorld != order.rend() && camera == *lastOfWorld) {
            painter_.SmoothEdges();
            if (fade.amount > 0) painter_.CoverView(fade.color.WithAlpha(fade.amount));
        }
        painter_.EndCamera();
    }
}

void Stage::DrawThrough(const Camera& camera) {
    std::vector<Item> items;
    for (Renderer* renderer : renderers) {
        if (camera.Sees(renderer->Host().Layer()) && painter_.View().Touches(renderer->WorldBounds())) {
            items.push_back(ItemOf(*renderer, camera));
        }
    }
    for (BlobShadow* shadow : shadows) {
        // Shadows are not tested against the view. They share rank 0 and so keep their order in
        // the list.
        if (camera.Sees(shadow->Host().Layer())) items.push_back({kOpaqueQueue, Item::Group::Shadows, 0, shadow});
    }
    for (Batch* batch : batches) {
        if (IsDrawnBy(*batch, camera))
            items.push_back({batch->renderQueue, Item::Group::Batches, double(batch->order), batch});
    }
    // Stable, so items of equal rank do not change places from frame to frame and flicker.
    std::stable_sort(items.begin(), items.end());
    for (const Item& item : items) std::visit([&](auto* thing) { thing->Paint(painter_); }, item.thing);
}

void Stage::NoteWhatIsSeen() {
    std::vector<std::pair<const Camera*, Frustum>> views;
    for (const Camera* camera : cameras) views.emplace_back(camera, camera->ProjectionMatrix() * camera->ViewMatrix());

    // Nodes are told only after the loop, because a component may react by disabling a renderer,
    // which erases it from the list being walked.
    std::vector<Ref<Node>> lost;
    for (Renderer* renderer : renderers) {
        const Bounds bounds = renderer->WorldBounds();
        const bool seen = std::any_of(views.begin(), views.end(), [&](const auto& view) {
            return view.first->Sees(renderer->Host().Layer()) && view.second.Touches(bounds);
        });
        // Stores the new state and reports only the change from seen to unseen; a renderer that
        // was never in view is not reported.
        if (std::exchange(renderer->seen_, seen) && !seen) lost.emplace_back(renderer->Host());
    }
    for (const Ref<Node>& node : lost) {
        // Tested again here, since telling an earlier node may have removed this one.
        if (node) Tell(*node, [](Component& each) { each.WhenUnseen(); });
    }
}

}  // namespace engine
