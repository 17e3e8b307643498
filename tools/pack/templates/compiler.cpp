/*
 * Turns trees of plain nodes into one flat template, in which nodes and components refer to each
 * other by index. A first pass lists all nodes and components; a second lets the sample of each
 * component describe its fields to a `FieldReader`, which finds them in the source and converts
 * them. The passes cannot be merged, as a reference may point to a node or component that is
 * written later. Both work on one `Draft`.
 */
#include "pack/templates/compiler.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/fields.hpp"
#include "pack/templates/node_finder.hpp"

namespace pack {
namespace {

using engine::FieldValue;
using engine::Template;

/// A template being compiled, with an unattached instance of each component to ask for its fields and class.
struct Draft {
    // Entry i of its `components`, of `sources` and of `samples` belongs to the same component, so
    // the three must grow together.
    Template result;
    // These point into the keys of the caller's plain nodes, which must stay as they are until the
    // fields are read.
    std::vector<const Tree*> sources;
    std::vector<std::unique_ptr<engine::Component>> samples;
};

// With two numbers, `missingZ` is the third: a scale of [2, 3] becomes (2, 3, 1), where a 0 would
// flatten the node.
engine::Vec3 ReadVector(const Tree& list, float missingZ) {
    const auto& items = list.List();
    if (items.size() != 2 && items.size() != 3) list.Refuse("two or three numbers are needed here");
    return engine::Vec3(items[0].Number(), items[1].Number(), items.size() == 3 ? items[2].Number() : missingZ);
}

void ReadNodeKey(Template::NodeEntry& entry, const Tree& value, const engine::LayerNames& layers) {
    if (value.key == "at") {
        entry.position = ReadVector(value, 0);
    } else if (value.key == "rotate") {
        // A single number turns about y: 90 becomes (0, 90, 0).
        entry.rotation = engine::Euler(value.IsScalar() ? engine::Vec3(0, value.Number(), 0) : ReadVector(value, 0));
    } else if (value.key == "scale") {
        entry.scale = value.IsScalar() ? engine::Vec3(value.Number()) : ReadVector(value, 1);
    } else if (value.key == "tag") {
        entry.tag = value.Text();
    } else if (value.key == "active") {
        entry.active = value.Flag();
    } else {
        // Only `layer` is left here, as `Expander::Overlay` lets no other lower-case key into the
        // node's keys. A key that is added there needs its own branch here, or its value is looked
        // up as a layer name.
        const auto layer = layers.find(value.Text());
        if (layer == layers.end()) value.Refuse(fmt::format("there is no layer \"{}\"", value.text));
        entry.layer = layer->second;
    }
}

void AddComponent(Draft& draft, int node, const Tree& source) {
    const auto* type = engine::ComponentClass::Named(source.key);
    if (!type) source.RefuseKey("there is no such component");
    const Tree* enabled = source.Find("enabled");
    draft.result.components.push_back({type, node, !enabled || enabled->Flag()});
    draft.sources.push_back(&source);
    draft.samples.push_back(type->make());
}

void AddNode(Draft& draft, const PlainNode& node, int parent, const engine::LayerNames& layers,
             std::vector<Place>* places) {
    auto& nodes = draft.result.nodes;
    // The index is kept and not a reference, since adding the children may move the nodes in
    // memory.
    const int index = static_cast<int>(nodes.size());
    if (places) places->push_back(node.place);
    // The layer starts as the parent's, whose own keys have been read by now. A `layer` key
    // therefore holds for all nodes below it until one of them names another.
    nodes.push_back({.name = node.name, .parent = parent, .layer = parent < 0 ? 0 : nodes[parent].layer});
    for (const Tree& value : node.keys.items) {
        const bool isComponent = std::isupper(static_cast<unsigned char>(value.key[0]));
        isComponent ? AddComponent(draft, index, value) : ReadNodeKey(nodes[index], value, layers);
    }
    for (const PlainNode& child : node.children) AddNode(draft, child, index, layers, places);
}

/// Reads the written members of one component or record by its field list.
class FieldReader final : public engine::Fields {
public:
    FieldReader(const Draft& draft, const NodeFinder& finder, Packer& packer, int node)
        : draft_(draft), finder_(finder), packer_(packer), node_(node) {}

    // `describe` reports the fields to `Visit`, which fills `known_`; only after that can a
    // misspelt member be told from a real one. The values follow the order of the field list, not
    // that of the source. A reader serves for one call, as its values are moved out at the end.
    std::vector<FieldValue> Read(const Tree& source, const std::function<void(Fields&)>& describe) {
        source_ = &source;
        describe(*this);
        for (const Tree& member : source.Members()) {
            if (member.key == "enabled" || std::count(known_.begin(), known_.end(), member.key)) continue;
            member.RefuseKey(fmt::format("{} has no such field; it has: {}", source.key, fmt::join(known_, " ")));
        }
        return std::move(values_);
    }

private:
    void Visit(std::string_view name, void* member, const Type& type, std::string_view assetKind) override {
        known_.emplace_back(name);
        if (const Tree* written = source_->Find(name)) {
            values_.push_back(Convert(*written, member, type, assetKind));
            values_.back().name = name;
        } else if (type.kind == Kind::Node || type.kind == Kind::Component) {
            // A reference that is not written is looked for by the field's own name. If nothing
            // fits, the field is left out and not refused.
            const int target = Target(finder_.OnlyBelow(node_, name), member, type);
            if (target >= 0) values_.push_back({.name = std::string(name), .number = double(target)});
        }
    }

    /// What a reference of that type to a node stores: the node, or its first component of the class. -1 for none.
    int Target(int node, void* member, const Type& type) const {
        if (node < 0 || type.kind == Kind::Node) return node;
        const auto& components = draft_.result.components;
        for (int i = 0; i < std::ssize(components); ++i) {
            if (components[i].node != node) continue;
            // Only the field can tell which class it takes, so each sample on the node is offered
            // to it. The first one it accepts wins, in the order of the template's components.
            const bool fits = type.setObject(member, draft_.samples[i].get());
            // The field itself lies in a sample, which must not go on pointing at another one.
            type.setObject(member, nullptr);
            if (fits) return i;
        }
        return -1;
    }

    FieldValue Convert(const Tree& written, void* member, const Type& type, std::string_view assetKind) {
        FieldValue value;
        switch (type.kind) {
            case Kind::Flag: value.number = written.Flag(); break;
            case Kind::Integer: value.number = ReadInteger(written, type); break;
            case Kind::Number: value.number = written.Number(); break;
            case Kind::Text:
                value.text = written.Text();
                if (!assetKind.empty()) packer_.Require(assetKind, value.text, written.Where());
                break;
            case Kind::Floats: AddNumbers(value, written, type.count); break;
            case Kind::Color: ReadColor(value, written); break;
            case Kind::Curve:
                for (const Tree& key : written.List()) AddNumbers(value, key, 2);
                break;
            case Kind::Node:
            case Kind::Component: value.number = ReadReference(written, member, type); break;
            case Kind::List:
                for (const Tree& element : written.List()) {
                    // One element in the sample's list is enough to ask for the element's fields;
                    // each written element is converted through it.
                    type.resize(member, 1);
                    value.items.push_back(Convert(element, type.at(member, 0), *type.element, assetKind));
                }
                break;
            case Kind::Record:
                // A record gets a reader of its own, so that its members are checked against its
                // own fields and not the component's.
                value.items = FieldReader(draft_, finder_, packer_, node_).Read(written, [&](Fields& fields) {
                    type.describe(member, fields);
                });
                break;
        }
        return value;
    }

    int ReadReference(const Tree& path, void* member, const Type& type) const {
        // An empty reference is a way to ask for none: -1 is stored, and the search by the field's
        // name in `Visit` does not take place.
        if (path.IsNull() || path.Text().empty()) return -1;
        const int target = Target(finder_.Resolve(node_, path), member, type);
        if (target < 0) path.Refuse(fmt::format("\"{}\" has no component of this field's class", path.text));
        return target;
    }

    static double ReadInteger(const Tree& written, const Type& type) {
        // Layout sums such as a third of a width are seldom whole.
        if (type.names.empty()) return std::round(written.Number());
        // What is stored is the position in the list of names: with "left", "center" and "right",
        // the text "right" gives 2.
        const auto named = std::find(type.names.begin(), type.names.end(), written.Text());
        if (named == type.names.end()) written.Refuse(fmt::format("choose from: {}", fmt::join(type.names, " ")));
        return static_cast<double>(named - type.names.begin());
    }

    /// One number stands for all of them.
    static void AddNumbers(FieldValue& value, const Tree& written, size_t count) {
        // For a count of 4, the single number 8 gives 8, 8, 8, 8, while a list of three is
        // refused.
        if (!written.IsScalar() && written.List().size() != count)
            written.Refuse(fmt::format("{} numbers are needed", count));
        for (size_t i = 0; i < count; ++i) {
            value.items.push_back({.number = (written.IsScalar() ? written : written.items[i]).Number()});
        }
    }

    static void ReadColor(FieldValue& value, const Tree& written) {
        // A list of three gives three items, with no alpha added; a list of any other length must
        // have four.
        if (written.IsList()) return AddNumbers(value, written, written.items.size() == 3 ? 3 : 4);
        const auto color = engine::Color::Parse(written.Text());
        if (!color) written.Refuse(fmt::format("\"{}\" is not a colour", written.text));
        for (const float channel : {color->r, color->g, color->b, color->a}) value.items.push_back({.number = channel});
    }

    const Draft& draft_;
    const NodeFinder& finder_;
    Packer& packer_;
    int node_;
    const Tree* source_ = nullptr;
    std::vector<std::string> known_;
    std::vector<FieldValue> values_;
};

}  // namespace

Template CompileTemplate(const std::vector<PlainNode>& roots, const engine::LayerNames& layers, Packer& packer,
                         std::vector<Place>* nodePlaces) {
    // Components expect to be made on one thread.
    static std::mutex mutex;
    // Taken before `draft` is made, so the samples are also destroyed under the lock, even when a
    // refusal ends the function early.
    const std::lock_guard lock(mutex);

    Draft draft;
    for (const PlainNode& root : roots) AddNode(draft, root, -1, layers, nodePlaces);
    const NodeFinder finder(draft.result.nodes);
    for (size_t i = 0; i < draft.samples.size(); ++i) {
        auto& component = draft.result.components[i];
        component.fields =
            FieldReader(draft, finder, packer, component.node).Read(*draft.sources[i], [&](auto& fields) {
                draft.samples[i]->Describe(fields);
            });
    }
    // A plain `return` of a member would copy the whole template.
    return std::move(draft.result);
}

}  // namespace pack
