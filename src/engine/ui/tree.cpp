/*
 * Changes, orders and measures trees of nodes. Reordering gathers pointers to the depth fields,
 * ranks them by group and depth, and writes small consecutive numbers back. Bounds are collected
 * on a walk downward that multiplies local matrices on the way. Colour and alpha are read and
 * written through shared helpers that pick the field, so a getter and its setter agree on which
 * component stands for the node.
 */
#include "engine/ui/tree.hpp"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/render/renderer.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {
namespace {

/// A depth to renumber. It sorts by `group`, then by what it counts as now.
struct Ranked {
    // 1 or -1 for what is moved and 0 for the rest, so it outweighs any depth.
    int group;
    int depth;
    // Where the new number goes. It is null only in the value handed down before a panel is met,
    // which is never added to the list.
    int* field;
};

/// Numbers them from 0 up; equals stay equal, so that the order of the tree still decides between them.
void Renumber(const std::vector<Ranked>& all) {
    // The map sorts the pairs and merges equal ones. {0,5}, {0,5}, {1,2}, {0,9} become 0, 0, 2, 1:
    // the moved entry comes last although its depth was lowest.
    std::map<std::pair<int, int>, int> ranks;
    for (const Ranked& each : all) ranks[{each.group, each.depth}];
    int next = 0;
    for (auto& [key, rank] : ranks) rank = next++;
    for (const Ranked& each : all) *each.field = ranks[{each.group, each.depth}];
}

// A panel counts at least as high as the one around it: depth 2 inside depth 5 ranks as 5, and
// both get the same number. `above` is passed by value, so siblings do not affect each other.
void CollectPanels(const Node& node, const Node& moved, int movedGroup, Ranked above, std::vector<Ranked>& all) {
    // Forgets the depth inherited from outside. Otherwise moved panels of depth 3 and 4 inside one
    // of depth 10 would both count as 10 and lose their order.
    if (&node == &moved) above = {movedGroup, INT_MIN, nullptr};
    if (const Ref<Panel> panel = node.Get<Panel>()) {
        above = {above.group, std::max(above.depth, panel->depth), &panel->depth};
        all.push_back(above);
    }
    for (int i = 0; i < node.ChildCount(); ++i) CollectPanels(node.Child(i), moved, movedGroup, above, all);
}

void CollectWidgets(const Node& node, const Node& moved, int movedGroup, std::vector<Ranked>& all) {
    if (const Ref<Widget> widget = node.Get<Widget>()) {
        all.push_back({node.IsWithin(moved) ? movedGroup : 0, widget->depth, &widget->depth});
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        // Widgets below a nested panel belong to that panel and are numbered apart from these.
        if (!node.Child(i).Get<Panel>()) CollectWidgets(node.Child(i), moved, movedGroup, all);
    }
}

void Reorder(Node& node, int group) {
    // A window moves itself while it is being made, before it has a parent.
    std::vector<const Node*> trees{&node.Root()};
    for (const Ref<Root>& root : Root::All()) {
        // Roots in one tree share a top node, so each tree is walked once.
        if (std::ranges::count(trees, &root->Host().Root()) == 0) trees.push_back(&root->Host().Root());
    }
    std::vector<Ranked> panels;
    // All trees go into one list, since panels are ranked against those of every other root.
    for (const Node* tree : trees) CollectPanels(*tree, node, group, {0, INT_MIN, nullptr}, panels);
    Renumber(panels);

    const Ref<Panel> holder = node.GetInParents<Panel>();
    // A node that is a panel itself is fully moved by the panel ranks, and one without a panel has
    // no widgets to compare with.
    if (!holder || &holder->Host() == &node) return;
    std::vector<Ranked> widgets;
    CollectWidgets(holder->Host(), node, group, widgets);
    Renumber(widgets);
}

Mat4 LocalMatrix(const Node& node) {
    Mat4 matrix = glm::mat4_cast(node.LocalRotation());
    // Scaling the columns of the rotation applies the scale first, then the turn; the translation
    // goes in last.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.LocalScale()[axis];
    matrix[3] = Vec4(node.LocalPosition(), 1);
    return matrix;
}

/// Goes by local transforms where it can, which also works inside a window that is scaled to nothing.
Mat4 Between(const Node& content, const Node& space) {
    if (!content.IsWithin(space) && &content != &space) {
        return glm::inverse(space.WorldMatrix()) * content.WorldMatrix();
    }
    Mat4 matrix{1};
    // Each ancestor is multiplied on the left while climbing. The transform of `space` itself
    // stays out, and when both nodes are the same the result is the identity.
    for (const Node* node = &content; node != &space; node = node->Parent().Get()) matrix = LocalMatrix(*node) * matrix;
    return matrix;
}

// `bounds` stays without a value until the first rectangle that is not empty, so the origin is not
// counted by mistake.
void Cover(const Node& node, const Mat4& toSpace, std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& rect, const Mat4& matrix) {
        if (rect.IsEmpty()) return;
        bounds = bounds ? bounds->Union(rect.Transformed(matrix)) : rect.Transformed(matrix);
    };
    if (const Ref<Widget> widget = node.Get<Widget>(); widget && widget->IsEnabled()) {
        include(widget->LocalRect(), toSpace);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!child.IsActiveSelf()) continue;
        const Mat4 childToSpace = toSpace * LocalMatrix(child);
        const Ref<Panel> panel = child.Get<Panel>();
        if (panel && panel->Clip()) {
            // A clipping panel counts by its window, as its content may reach far beyond it. The
            // node that the walk starts from is not tested, so measuring such a panel directly
            // gives its content.
            include(*panel->Clip(), childToSpace);
        } else {
            Cover(child, childToSpace, bounds);
        }
    }
}

/// The colours that stand for the node's own.
std::vector<Color*> ColorsOf(const Node& node) {
    if (const Ref<Widget> widget = node.Get<Widget>()) return {&widget->color};
    if (const Ref<Renderer> renderer = node.Get<Renderer>()) return {&renderer->material.color};
    std::vector<Color*> colors;
    for (const Ref<Widget>& widget : node.GetAllInTree<Widget>()) colors.push_back(&widget->color);
    for (const Ref<Renderer>& renderer : node.GetAllInTree<Renderer>()) colors.push_back(&renderer->material.color);
    return colors;
}

float& AlphaField(Node& node) {
    if (const Ref<Panel> panel = node.Get<Panel>()) return panel->alpha;
    if (const Ref<Renderer> renderer = node.Get<Renderer>(); renderer && !node.Get<Widget>()) {
        return renderer->material.color.a;
    }
    // Reading the alpha comes through here as well, so AlphaOf can also add a widget.
    return node.GetOrAdd<Widget>().color.a;
}

}  // namespace

Node& AddChild(AnyNode parent, AnyNode child) {
    child->AttachTo(*parent);
    child->SetLayerOfTree(parent->Layer());
    return *child;
}

Node& AddChild(AnyNode parent, const Template& source) { return AddChild(parent, Instantiate(source)); }

void Destroy(Ref<Node> node) {
    if (!node) return;
    node->Destroy();
    node->SetParent({}, false);
}

void DestroyChildren(AnyNode parent) {
    for (const Ref<Node>& child : parent->Children()) Destroy(child);
}

void BringForward(AnyNode node) { Reorder(*node, 1); }

void PushBack(AnyNode node) { Reorder(*node, -1); }

int NextDepth(AnyNode node) {
    int next = 0;
    // Depths 0, 3 and 3 give 4. Without widgets, or with only depths below -1, the answer is 0.
    for (const Ref<Widget>& widget : node->GetAllInTree<Widget>()) next = std::max(next, widget->depth + 1);
    return next;
}

std::optional<Rect> BoundsOf(const Node& content, const Node& space) {
    std::optional<Rect> bounds;
    Cover(content, Between(content, space), bounds);
    return bounds;
}

float AlphaOf(AnyNode node) { return AlphaField(*node); }

void SetAlpha(AnyNode node, float alpha) { AlphaField(*node) = alpha; }

Color ColorOf(AnyNode node) {
    const std::vector<Color*> colors = ColorsOf(*node);
    // Reads only the first, with widgets ahead of renderers, whereas SetColor writes to all of
    // them.
    return colors.empty() ? Color{} : *colors.front();
}

void SetColor(AnyNode node, Color color) {
    for (Color* each : ColorsOf(*node)) *each = color;
}

}  // namespace engine::ui
