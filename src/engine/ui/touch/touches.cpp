/*
 * Answers where the fingers are, which node a screen point hits, and where a node lies on the
 * screen. Finger queries go straight to Router. Hit tests take the roots from last to first, and
 * in each root the surveyed sheets and their targets from last to first, so the first match is the
 * front-most. Conversions go through the camera of the root above the node; without one the answer
 * is nothing, a zero point or false.
 */
#include "engine/ui/touch/touches.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/survey.hpp"
#include "engine/ui/touch/hit_filter.hpp"
#include "engine/ui/touch/router.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {
namespace {

Ref<Camera> CameraAbove(const Node& node) {
    const Ref<Root> root = node.GetInParents<Root>();
    return root ? root->camera : nullptr;
}

Vec2 InWorld(const Camera& camera, Vec2 screenPoint) { return camera.ScreenToWorld(Vec3(screenPoint, 0)); }

Vec3 WorldPointUnder(const Ref<Camera>& camera, Vec2 screenPoint) {
    return camera ? Vec3(InWorld(*camera, screenPoint), 0) : Vec3();
}

// Brings the point into the box's own units instead of turning the box, so rotated and scaled
// nodes work too. For a 50 wide box centred on a node at x 100 with scale 2, world x 140 becomes
// 20, which is within 25 of the middle.
bool Holds(const BoxCollider& box, Vec2 worldPoint) {
    const Mat4& world = box.Host().WorldMatrix();
    const glm::mat2 flat(Vec2{world[0]}, Vec2{world[1]});
    const Rect area = Rect::Around(box.center, box.size);
    // A node scaled to nothing has determinant 0 and no inverse, so it is ruled out before the
    // division.
    if (area.IsEmpty() || glm::determinant(flat) == 0) return false;
    return area.Contains(glm::inverse(flat) * (worldPoint - Vec2(world[3])));
}

// One refusing filter on the node or on any of its ancestors is enough to turn the touch away.
bool IsAdmitted(const Node& node, Vec2 screenPoint) {
    for (const Node* each = &node; each; each = each->Parent().Get()) {
        for (int i = 0; i < each->ComponentCount(); ++i) {
            const auto* filter = dynamic_cast<const HitFilter*>(&each->ComponentAt(i));
            if (filter && !filter->Admits(screenPoint)) return false;
        }
    }
    return true;
}

Ref<Node> HitUnder(const Root& root, Vec2 screenPoint) {
    const Vec4 pixels = root.camera->PixelRect();
    // PixelRect gives a corner and a size, so (100, 0, 800, 600) spans x 100 to 900. Points
    // outside it are dropped here, because ScreenToWorld says nothing about the edges of the view.
    if (!Rect{Vec2(pixels), Vec2(pixels) + Vec2(pixels.z, pixels.w)}.Contains(screenPoint)) return {};

    const Vec2 point = InWorld(*root.camera, screenPoint);
    const std::vector<Sheet> sheets = Survey(root);
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        // The clip is compared in world space, like the point, and shuts out every target of its
        // sheet at once.
        if (sheet->clip && !sheet->clip->Contains(point)) continue;
        for (auto target = sheet->targets.rbegin(); target != sheet->targets.rend(); ++target) {
            Node& node = target->collider->Host();
            // A node that is leaving or filtered out does not swallow the touch: the search goes
            // on to what lies behind it.
            if (Holds(*target->collider, point) && !node.IsLeaving() && IsAdmitted(node, screenPoint)) return node;
        }
    }
    return {};
}

}  // namespace

std::optional<Finger> CurrentFinger() { return Router::Instance().Current(); }

std::optional<Finger> FingerById(int id) { return Router::Instance().Find(id); }

Ref<Node> HitAt(Vec2 screenPoint) {
    const std::vector<Ref<Root>> roots = Root::All();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (const Ref<Node> hit = HitUnder(**root, screenPoint)) return hit;
    }
    return {};
}

std::optional<Vec2> ScreenPointOf(AnyNode node) {
    const Ref<Camera> camera = CameraAbove(*node);
    if (!camera) return std::nullopt;
    Vec3 middle;
    if (const Ref<BoxCollider> box = node->Get<BoxCollider>()) {
        middle = box->center;
    } else if (const Ref<Widget> widget = node->Get<Widget>()) {
        middle = Vec3(widget->LocalRect().Center(), 0);
    }
    return camera->WorldToScreen(node->ToWorld(middle));
}

Vec3 WorldPointAt(AnyNode node, Vec2 screenPoint) { return WorldPointUnder(CameraAbove(*node), screenPoint); }

Vec3 WorldPointAt(const Root& root, Vec2 screenPoint) { return WorldPointUnder(root.camera, screenPoint); }

bool IsShown(AnyNode node) {
    const Ref<Camera> camera = CameraAbove(*node);
    if (!camera || !node->IsActive()) return false;
    for (Ref<Node> each = *node; each; each = each->Parent()) {
        const Ref<Panel> panel = each->Get<Panel>();
        // A disabled panel's alpha does not count.
        if (IsOnHiddenLayer(*each, *camera) || (panel && panel->IsEnabled() && IsClear(panel->alpha))) return false;
        // Stops only after the checks, so the layer and panel of the root's own node still count.
        if (each->Get<Root>()) break;
    }
    return true;
}

}  // namespace engine::ui
