/*
 * Keeps the scene tree and the state that nodes inherit. A node is owned by its parent's child
 * list or, without a parent, by the world's list of roots, and `Siblings` finds whichever applies.
 * Whether a node is active or leaving is cached in it, so a change to a node or its place in the
 * tree must be pushed down to its descendants. Component code runs during such changes and may
 * alter the tree, which is why flags are settled before the components they concern are refreshed.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/scene/layers.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

int liveNodes = 0;

// A snapshot, so a caller can move nodes about while walking it without upsetting the owning
// vector.
std::vector<Ref<Node>> RefsTo(const std::vector<std::unique_ptr<Node>>& nodes) {
    std::vector<Ref<Node>> refs;
    refs.reserve(nodes.size());
    for (const auto& node : nodes) refs.emplace_back(node.get());
    return refs;
}

}  // namespace

Node::Node() { ++liveNodes; }
Node::~Node() { --liveNodes; }
int Node::LiveCount() { return liveNodes; }

Node& Node::Create(std::string name, Ref<Node> parent) {
    auto node = std::make_unique<Node>();
    node->name = std::move(name);
    if (Node* above = parent.Get()) {
        node->parent_ = above;
        node->layer_ = above->layer_;
        // Inherited at birth: a node made under an inactive parent is inactive although its own
        // switch is on, and one made under a leaving parent is leaving too.
        node->active_ = above->active_;
        node->leaving_ = above->leaving_;
    }
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

std::vector<Ref<Node>> Node::Roots() { return RefsTo(World::Instance().roots); }
std::vector<Ref<Node>> Node::Children() const { return RefsTo(children_); }

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : World::Instance().roots;
}

void Node::SetLayer(int layer) {
    if (MaskOf(layer) == 0) throw Error("There is no layer {}", layer);
    if (std::exchange(layer_, layer) != layer) TellOwnComponentsMoved();
}

void Node::SetLayerOfTree(int layer) {
    SetLayer(layer);
    // By index, because a component told of the change may add children, and that would invalidate
    // iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // Two passes: all flags in the tree are set before the first component reacts, so none sees a
    // half-switched tree.
    std::vector<Component*> affected;
    MarkActive(!parent_ || parent_->active_, affected);
    for (Component* component : affected) component->RefreshState();
}

void Node::MarkActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf_;
    // An unchanged result ends the descent. When a parent is switched on, a child that is itself
    // switched off stays inactive, and nothing below it is visited.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkActive(active, affected);
}

void Node::Destroy() {
    // Tests the node's own mark, not `leaving_`, so a child of a leaving parent can still be
    // queued in its own right.
    if (std::exchange(doomed_, true)) return;
    World::Instance().QueueDestruction(*this);
    RefreshLeaving();
}

void Node::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    Scheduler::Instance().Schedule(*this, nullptr, seconds, -1, {}, {this, &Node::Destroy});
}

void Node::RefreshLeaving() {
    // This can turn false again: a node moved out from under a doomed parent is no longer leaving,
    // unless it was doomed itself.
    const bool leaving = doomed_ || (parent_ && parent_->leaving_);
    if (std::exchange(leaving_, leaving) == leaving) return;
    for (const auto& child : children_) child->RefreshLeaving();
}

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> parent, bool keepWorld) {
    Node* const above = parent.Get();
    if (above == parent_) return;
    // Otherwise the node would be owned by its own descendant and the branch cut off from the
    // roots.
    if (above && above->IsWithin(*this)) throw Error("{} cannot be put inside itself", Path());

    // Done while `parent_` is still the old one, from which the world pose is computed. A world
    // scale of 6 under a new parent of world scale 2 becomes a local 3; if the new parent is flat
    // on any axis, the local scale is kept to avoid dividing by 0.
    if (keepWorld) {
        const Vec3 outerScale = above ? above->WorldScale() : Vec3(1);
        const bool flat = outerScale.x == 0 || outerScale.y == 0 || outerScale.z == 0;
        SetLocalPose(above ? above->ToLocal(Position()) : Position(),
                     above ? glm::inverse(above->Rotation()) * Rotation() : Rotation(),
                     flat ? scale_ : WorldScale() / outerScale);
    }
    // `Siblings` follows `parent_`, so it means the old list until the assignment and the new list
    // after it. In between, `self` alone owns the node.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    Siblings().erase(place);
    parent_ = above;
    Siblings().push_back(std::move(self));

    // Needed even when the local pose is unchanged, since the cached world matrix was built from
    // the old parent.
    MarkMoved();
    RefreshLeaving();
    TellMovedInTree();
    RefreshActive();
}

void Node::AttachTo(Ref<Node> parent) {
    SetLocalPose(Vec3(0), {1, 0, 0, 0}, Vec3(1));
    SetParent(parent, false);
}

void Node::TellOwnComponentsMoved() {
    Tell(*this, [](Component& each) {
        if (each.created_) each.WhenMovedInTree();
    });
}

void Node::TellMovedInTree() {
    TellOwnComponentsMoved();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->TellMovedInTree();
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return *children_[index];
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    // Searches from the back, where new nodes are added. It needs no lower bound because a node is
    // in its own sibling list.
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. The nodes between
    // shift by one and keep their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    TellMovedInTree();
}

Component& Node::Hold(std::unique_ptr<Component> component) {
    component->host_ = this;
    component->order_ = World::Instance().NextOrder();
    return *components_.emplace_back(std::move(component));
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    Component& held = Hold(std::move(component));
    // Comes after `Hold`, so component code that runs here finds its host set and itself among the
    // node's components.
    held.RefreshState();
    return held;
}

}  // namespace engine
