/*
 * Walks the tree below a root and collects, panel by panel, what is to be drawn and what can be
 * hit. Visit goes down with the sheet, matrix and alpha a node inherits, and comes back up with
 * the lowest widget depth, from which colliders without a widget get theirs. Each panel opens a
 * sheet that takes depth, alpha and clip from the one holding it. Sorting waits until the walk is
 * over, because the walk relies on sheet indices and on targets being in tree order.
 */
#include "engine/ui/survey.hpp"

#include <algorithm>
#include <climits>

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {
namespace {

constexpr float kClearAlpha = 0.002f;
// The largest int, so that std::min passes over subtrees that have no widget.
constexpr int kNoDepth = INT_MAX;

// The running components of a node that matter here; of several of one kind, the last counts.
struct Parts {
    const Panel* panel = nullptr;
    const Widget* widget = nullptr;
    const BoxCollider* collider = nullptr;
    const Root* root = nullptr;
};

Parts PartsOf(const Node& node) {
    Parts parts;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsRunning()) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(&component)) {
            parts.widget = widget;
        } else if (const auto* collider = dynamic_cast<const BoxCollider*>(&component)) {
            parts.collider = collider;
        } else if (const auto* panel = dynamic_cast<const Panel*>(&component)) {
            parts.panel = panel;
        } else if (const auto* root = dynamic_cast<const Root*>(&component)) {
            parts.root = root;
        }
    }
    return parts;
}

/// Built from the local transforms alone, so that moving a panel leaves the matrices of its widgets exactly the same.
Mat4 Combined(const Mat4& parent, const Node& node) {
    Mat4 matrix = parent;
    // The three steps amount to parent * translation * rotation * scale, applied to the columns in
    // place.
    matrix[3] = parent * Vec4(node.LocalPosition(), 1);
    // Skipping the identity rotation spares a full matrix product for unrotated nodes.
    if (node.LocalRotation() != Quat(1, 0, 0, 0)) matrix *= glm::mat4_cast(node.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.LocalScale()[axis];
    return matrix;
}

class Surveyor {
public:
    // The root's camera is dereferenced here, so it must be set; the roots that Root::All returns
    // have one.
    explicit Surveyor(const Root& root) : root_(root), camera_(*root.camera) {}

    std::vector<Sheet> Run() {
        Visit(root_.Host(), {});
        for (Sheet& sheet : sheets_) {
            // Higher depths are drawn later. At equal depth a larger z lies further back: z 5
            // sorts as -5, before z 0 or z -5. The stable sort leaves full ties in tree order.
            std::ranges::stable_sort(sheet.entries, {}, [](const Sheet::Entry& entry) {
                return std::pair(entry.widget->depth, -entry.toPanel[3].z);
            });
            std::ranges::stable_sort(sheet.targets, {},
                                     [](const Sheet::Target& target) { return std::pair(target.depth, -target.z); });
        }
        std::ranges::stable_sort(
            sheets_, {}, [](const Sheet& sheet) { return std::pair(sheet.depth, -sheet.panel->Host().Position().z); });
        // The sheets are moved out, so a surveyor serves for one run.
        return std::move(sheets_);
    }

private:
    /// What a node inherits.
    struct Context {
        int sheet = -1;
        Mat4 toPanel{1};
        float alpha = 1;
    };

    /// Answers with the lowest depth of the widgets on and below the node that lie on its parent's panel.
    int Visit(const Node& node, Context context) {
        // Returning here leaves out the whole subtree, not just this node.
        if (!node.IsActive() || IsOnHiddenLayer(node, camera_)) return kNoDepth;
        const Parts parts = PartsOf(node);
        // A nested root is left to its own survey, or its widgets would turn up twice.
        if (parts.root && parts.root != &root_) return kNoDepth;
        if (parts.panel && IsClear(parts.panel->alpha)) return kNoDepth;

        if (parts.panel) {
            // Inside a panel, matrix and alpha start afresh, as the sheet itself carries the
            // inherited alpha. Open still receives the old context, since the assignment comes
            // after the call.
            context = {.sheet = Open(*parts.panel, context)};
        } else if (context.sheet < 0) {
            return kNoDepth;
        } else {
            context.toPanel = Combined(context.toPanel, node);
        }

        int lowest = kNoDepth;
        if (parts.widget) {
            // The alpha goes into the context before the size is checked, so even an empty widget
            // fades its children.
            context.alpha *= parts.widget->color.a;
            if (!parts.widget->LocalRect().IsEmpty()) {
                lowest = parts.widget->depth;
                // Sheets are reached by index throughout, because opening a panel further down may
                // reallocate the vector and leave references dangling.
                sheets_[context.sheet].entries.push_back({parts.widget, context.toPanel, context.alpha});
            }
        }

        const int ownDepth = lowest;
        // The target takes its slot before the children are visited and its depth after, when the
        // lowest depth below is known. Without a widget of its own, a collider over widgets of
        // depth 5 and 3 gets 3.
        const size_t slot = sheets_[context.sheet].targets.size();
        if (parts.collider) sheets_[context.sheet].targets.push_back({parts.collider, 0, context.toPanel[3].z});
        for (int i = 0; i < node.ChildCount(); ++i) lowest = std::min(lowest, Visit(node.Child(i), context));
        if (parts.collider) RankTarget(sheets_[context.sheet].targets, slot, ownDepth != kNoDepth ? ownDepth : lowest);
        // Widgets on another panel say nothing about depths on this one.
        return parts.panel ? kNoDepth : lowest;
    }

    /// The targets after `slot` lie below it in the tree, and none of them may end up behind it.
    static void RankTarget(std::vector<Sheet::Target>& targets, size_t slot, int depth) {
        targets[slot].depth = depth == kNoDepth ? 0 : depth;
        for (size_t i = slot + 1; i < targets.size(); ++i) {
            // Targets are appended in tree order, so those after the slot come from this subtree.
            // With the slot at depth 4, a button at 2 is raised to 4 and one at 6 stays.
            targets[i].depth = std::max(targets[i].depth, targets[slot].depth);
        }
    }

    int Open(const Panel& panel, const Context& above) {
        Sheet sheet{.panel = &panel, .depth = panel.depth, .alpha = panel.alpha * above.alpha};
        if (above.sheet >= 0) {
            // This reference is good only until the push_back below, which may move the sheets.
            const Sheet& holder = sheets_[above.sheet];
            // A panel of depth 1 inside one of depth 3 counts as 3.
            sheet.depth = std::max(sheet.depth, holder.depth);
            sheet.alpha *= holder.alpha;
            sheet.clip = holder.clip;
            sheet.softness = holder.softness;
        }
        if (const std::optional<Rect> own = panel.Clip()) {
            // Clips are compared in the world, the one space that nested panels share.
            const Rect clip = own->Transformed(panel.Host().WorldMatrix());
            sheet.clip = sheet.clip ? sheet.clip->Intersection(clip) : clip;
            // The softness belongs to the innermost clip; a panel without a clip keeps the
            // inherited one.
            sheet.softness = panel.softness * glm::abs(Vec2(panel.Host().WorldScale()));
        }
        sheets_.push_back(std::move(sheet));
        return static_cast<int>(sheets_.size()) - 1;
    }

    const Root& root_;
    const Camera& camera_;
    std::vector<Sheet> sheets_;
};

}  // namespace

std::vector<Sheet> Survey(const Root& root) { return Surveyor(root).Run(); }

bool IsOnHiddenLayer(const Node& node, const Camera& camera) { return node.Layer() != 0 && !camera.Sees(node.Layer()); }

// Written as a negation so that NaN counts as clear, too.
bool IsClear(float alpha) { return !(alpha > kClearAlpha); }

}  // namespace engine::ui
