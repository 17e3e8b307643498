/*
 * Finds nodes by name, path or tag, and components by type, always depth first with parents before
 * children. Searches of the whole scene pass over inactive branches and leaving nodes, while
 * `Find` and `FindBelow` look at every child whatever its state. Component searches take a cast
 * function in place of a type, so one untyped walk serves all the templates in the class.
 */
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

/// Visits the active nodes of a tree, parents first, until the visitor answers true.
bool VisitActive(Node& node, const std::function<bool(Node&)>& visit) {
    // Ends the whole branch, since nothing below an inactive node is active.
    if (!node.IsActive()) return false;
    if (visit(node)) return true;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (VisitActive(node.Child(i), visit)) return true;
    }
    return false;
}

void VisitScene(const std::function<bool(Node&)>& visit) {
    for (const auto& root : World::Instance().roots) {
        if (VisitActive(*root, visit)) return;
    }
}

// Matches from the last name upwards, so "a/b" fits a node b under an a at any depth.
bool PathEndsWith(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return node.name == path;
    if (node.name != path.substr(slash + 1)) return false;
    // A leading slash ties the path to a root. For "/a/b", node b matches the last name, then its
    // parent is tested against "/a", where the slash is at 0 and a must have no parent.
    return slash == 0 ? !node.Parent() : node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

}  // namespace

Ref<Node> Node::FindInScene(std::string_view path) {
    Ref<Node> found;
    // The assignment comes last and yields true, which ends the walk. A leaving node fails before
    // it, so the search goes on to others of that name.
    VisitScene([&](Node& node) { return PathEndsWith(node, path) && !node.IsLeaving() && (found = node); });
    return found;
}

std::vector<Ref<Node>> Node::FindWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    VisitScene([&](Node& node) {
        if (node.HasTag(tag) && !node.IsLeaving()) found.push_back(node);
        // Answering false keeps the walk going through the rest of the scene.
        return false;
    });
    return found;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != first) continue;
        if (slash == path.npos) return child.get();
        // A miss goes on to the next child of the same name: with two children a, of which the
        // second alone has a b, "a/b" is still found.
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Node& Node::At(std::string_view path) const {
    if (const Ref<Node> found = Find(path)) return *found;
    throw Error("{} has no child \"{}\"", Path(), path);
}

Ref<Node> Node::FindBelow(std::string_view wanted) const {
    // A match deep inside the first child comes before a second child that has the name itself.
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (const Ref<Node> found = child->FindBelow(wanted)) return found;
    }
    return {};
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void* Node::First(Caster cast) const {
    for (const auto& component : components_) {
        // The pointer is already that of the wanted type, not of `Component`, so callers may cast
        // it back to that type alone.
        if (void* match = cast(component.get())) return match;
    }
    return nullptr;
}

void* Node::FirstInTree(Caster cast, bool inactiveToo) const {
    if (void* match = First(cast)) return match;
    for (const auto& child : children_) {
        // Looks at the child's own switch instead of `active_`, so a search that starts inside an
        // inactive tree still finds what is switched on below.
        if (!inactiveToo && !child->activeSelf_) continue;
        if (void* match = child->FirstInTree(cast, inactiveToo)) return match;
    }
    return nullptr;
}

void Node::Collect(Caster cast, bool inactiveToo, std::vector<void*>& found) const {
    for (const auto& component : components_) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
        if (inactiveToo || child->activeSelf_) child->Collect(cast, inactiveToo, found);
    }
}

}  // namespace engine
