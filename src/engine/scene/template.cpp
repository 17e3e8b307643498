/*
 * Builds live node trees from a stored template or from another live tree. Both ways make the
 * nodes and components first and fill in the fields afterwards, so that a field can refer to an
 * object anywhere in the tree. `Wake` comes last, when the tree is complete. The free functions
 * wrap this order and use a fresh builder per build, because its lists and its map describe a
 * single build.
 */
#include "engine/scene/template.hpp"

#include <map>
#include <unordered_map>

#include "engine/core/single.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/field_transfer.hpp"

namespace engine {

/// Makes a tree whose components are all in place, but hear nothing until `Wake`.
class TemplateBuilder {
public:
    Node& Build(const Template& source, Node* parent) {
        if (source.nodes.empty()) throw Error("The template has no nodes");
        made_.nodes.reserve(source.nodes.size());
        // A parent's entry must come before those of its children, so that `NodeAt` finds the
        // parent already made. Entries with parent -1 hang from the `parent` argument.
        for (const auto& entry : source.nodes) AddNode(entry, entry.parent < 0 ? parent : &NodeAt(entry.parent));
        for (const auto& entry : source.components) AddComponent(NodeAt(entry.node), *entry.type, entry.enabled);
        for (size_t i = 0; i < source.components.size(); ++i) {
            // The stored fields are resolved against `made_`, which is complete only after the two
            // loops above.
            ApplyFields(ComponentAt(i), source.components[i].fields, made_);
        }
        return NodeAt(0);
    }

    Node& Copy(Node& source, Node* parent) {
        Node& root = CopyTree(source, parent);
        // `copied_[i]` is the source of the component at index i in `made_`, since `CopyTree`
        // appends to both lists together.
        for (size_t i = 0; i < copied_.size(); ++i) {
            FieldLinks links;
            const auto values = CaptureFields(*copied_[i], links);
            // Links to objects inside the copied tree now point to their copies. Others, null
            // included, are not in `copies_` and stay as they are.
            Remap(links.nodes);
            Remap(links.components);
            ApplyFields(ComponentAt(i), values, links);
            ComponentAt(i).CopyStateFrom(*copied_[i]);
        }
        return root;
    }

    void Wake() {
        for (size_t i = 0; i < made_.components.size(); ++i) ComponentAt(i).RefreshState();
    }

private:
    Node& NodeAt(size_t index) { return static_cast<Node&>(*made_.nodes[index]); }
    Component& ComponentAt(size_t index) { return static_cast<Component&>(*made_.components[index]); }

    Node& AddNode(const Template::NodeEntry& entry, Node* parent) {
        Node& node = Node::Create(entry.name, parent);
        node.tag = entry.tag;
        node.layer_ = entry.layer;
        node.activeSelf_ = entry.active;
        // `activeSelf_` takes the entry's own flag, while `active_` can only be lowered here: a
        // false left by `Create` survives an active entry.
        node.active_ &= entry.active;
        node.SetLocalPose(entry.position, entry.rotation, entry.scale);
        made_.nodes.push_back(&node);
        return node;
    }

    Component& AddComponent(Node& node, const ComponentClass& type, bool enabled) {
        Component& component = node.Hold(type.make());
        component.enabled_ = enabled;
        made_.components.push_back(&component);
        return component;
    }

    Node& CopyTree(Node& source, Node* parent) {
        // The -1 is a filler: `AddNode` goes by its `parent` argument and does not read the index
        // in the entry.
        Node& node = AddNode({source.name, source.tag, -1, source.layer_, source.activeSelf_, source.position_,
                              source.rotation_, source.scale_},
                             parent);
        copies_[&source] = &node;
        for (const auto& component : source.components_) {
            const ComponentClass* type = ComponentClass::Of(*component);
            // Skipping a component also keeps it out of `copies_`, so a copied link to it goes on
            // pointing to the original.
            if (!type || component->leaving_) continue;
            copies_[component.get()] = &AddComponent(node, *type, component->enabled_);
            copied_.push_back(component.get());
        }
        for (const Ref<Node>& child : source.Children()) {
            // A tree may be cloned into itself: the copy is no part of what is copied.
            if (!child->doomed_ && child.Get() != made_.nodes.front()) CopyTree(*child, &node);
        }
        return node;
    }

    void Remap(std::vector<Object*>& objects) const {
        for (Object*& object : objects) {
            if (const auto copy = copies_.find(object); copy != copies_.end()) object = copy->second;
        }
    }

    FieldLinks made_;
    std::vector<Component*> copied_;
    std::unordered_map<const Object*, Object*> copies_;
};

namespace {

struct LoadedTemplates : Single<LoadedTemplates> {
    std::map<std::string, Shared<const Template>, std::less<>> byPath;
};

Node& BuildAndWake(const Template& source, Node* parent) {
    TemplateBuilder builder;
    Node& root = builder.Build(source, parent);
    builder.Wake();
    return root;
}

}  // namespace

Shared<const Template> Template::Load(std::string_view path) {
    auto& loaded = LoadedTemplates::Instance().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const auto bytes = resources::Read(path, kExtension);
    // A missing file is not remembered, so the next call for the same path tries to read it again.
    if (!bytes) return {};
    return loaded.emplace(path, Make<const Template>(Decode(*bytes, path))).first->second;
}

Node& Instantiate(const Template& source) { return BuildAndWake(source, nullptr); }
Node& Instantiate(const Template& source, Node& parent) { return BuildAndWake(source, &parent); }

Node& Instantiate(const Template& source, Vec3 position, Quat rotation) {
    TemplateBuilder builder;
    Node& root = builder.Build(source, nullptr);
    // The pose is set between building and waking, so that woken components already find the node
    // in place. The scale stays the template's own.
    root.SetLocalPose(position, rotation, root.LocalScale());
    builder.Wake();
    return root;
}

void InstantiateRoots(const Template& level) {
    // A level may be empty, whereas `Build` throws for a template without nodes.
    if (!level.nodes.empty()) BuildAndWake(level, nullptr);
}

Node& Clone(Node& source, Ref<Node> parent) {
    TemplateBuilder builder;
    Node& root = builder.Copy(source, parent.Get());
    builder.Wake();
    return root;
}

}  // namespace engine
