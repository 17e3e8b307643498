/*
 * Resolves a slash-separated path one name at a time. The nodes that a name reaches are the
 * parents among which the next name is sought, and `Step` drops the hidden ones and applies the
 * index between the two. A name that finds nothing leaves an empty set, which stays empty to the
 * end of the path.
 */
#include "drive/node_path.hpp"

#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"

namespace drive {
namespace {

using engine::Fields;
using engine::Node;
using engine::Ref;
using Nodes = std::vector<Ref<Node>>;

/// Collects the nodes that a component's field of some name refers to.
class FieldFinder final : public Fields {
public:
    FieldFinder(std::string_view name, Nodes& found) : name_(name), found_(found) {}

private:
    void Visit(std::string_view name, void* member, const Type& type, std::string_view) override {
        if (name != name_) return;
        if (type.kind == Kind::List) {
            // The elements are visited under the list's own name, so they pass the name test and
            // nested lists flatten into `found_`.
            for (size_t i = 0; i < type.size(member); ++i) Visit(name, type.at(member, i), *type.element, {});
        } else if (engine::Object* object = type.getObject ? type.getObject(member) : nullptr) {
            // A reference to a component counts as one to the node that hosts it.
            auto* component = dynamic_cast<engine::Component*>(object);
            found_.emplace_back(component ? &component->Host() : dynamic_cast<Node*>(object));
        }
    }

    std::string_view name_;
    Nodes& found_;
};

void CollectNamed(const Nodes& trees, std::string_view name, Nodes& found) {
    for (const Ref<Node>& node : trees) {
        // An inactive node hides its whole subtree from the search.
        if (!node->IsActive()) continue;
        if (node->name == name) found.push_back(node);
        CollectNamed(node->Children(), name, found);
    }
}

Nodes NamedWithin(const Node& parent, std::string_view name) {
    Nodes found = parent.Children();
    std::erase_if(found, [&](const Ref<Node>& child) { return child->name != name; });
    FieldFinder finder(name, found);
    // The loop stops at the first component that yields a node, and the descendants are searched
    // only when children and fields both gave none.
    for (int i = 0; i < parent.ComponentCount() && found.empty(); ++i) parent.ComponentAt(i).Describe(finder);
    if (found.empty()) CollectNamed(parent.Children(), name, found);
    return found;
}

/// One name of a path, with the index that it may carry.
struct Step {
    explicit Step(std::string_view text) : name(text) {
        const size_t bracket = text.rfind('[');
        if (bracket == text.npos || !text.ends_with(']')) return;
        // In "row[2]" the bracket is at 3 of 6 characters, so one character, "2", is parsed. If
        // that fails, the whole text stays the name.
        index = engine::TryParseInt(text.substr(bracket + 1, text.size() - bracket - 2));
        if (index) name = text.substr(0, bracket);
    }

    Nodes Pick(Nodes named) const {
        // Filtering comes before indexing, so an index counts shown nodes only.
        std::erase_if(named, [](const Ref<Node>& node) { return !IsNodeShown(*node); });
        if (!index) return named;
        return *index >= 0 && *index < std::ssize(named) ? Nodes{named[*index]} : Nodes{};
    }

    std::string name;
    std::optional<int> index;
};

}  // namespace

bool IsNodeShown(Node& node) {
    if (!node.IsActive() || node.IsLeaving()) return false;
    return !node.GetInParents<engine::ui::Root>() || engine::ui::IsShown(node);
}

Nodes ShownNodesAt(std::string_view path) {
    std::optional<Nodes> reached;
    for (const auto& text : engine::Split(path, '/')) {
        const Step step(text);
        Nodes named;
        // An unset `reached` marks the first name. An empty list would not do, or a failed name
        // would restart the search from the roots.
        if (!reached) CollectNamed(Node::Roots(), step.name, named);
        for (const Ref<Node>& parent : reached.value_or(Nodes{})) {
            for (const Ref<Node>& node : NamedWithin(*parent, step.name)) named.push_back(node);
        }
        reached = step.Pick(std::move(named));
    }
    return reached.value_or(Nodes{});
}

}  // namespace drive
