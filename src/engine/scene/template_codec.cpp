/*
 * Turns templates into bytes and back, and checks the indices it reads so that `TemplateBuilder`
 * can use them without tests of its own. Writing and reading mirror each other: what the writer
 * leaves out gets its default from the entry structs, and unknown fields are skipped. Decoding
 * first reads the messages, then demands the end mark, and last checks the indices across the
 * whole template. A failure at whichever stage surfaces as one error that names the origin.
 */
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "engine/scene/fields.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/template.hpp"

// A baked template is a Protocol Buffers message with the tags below.
namespace engine {
namespace {

using protozero::pbf_reader;
using protozero::pbf_writer;
using protozero::tag_and_type;

// These numbers are the file format, so inserting or reordering a tag changes the meaning of files
// already baked. `kInactive` and `kDisabled` are stored inverted, which lets active nodes and
// enabled components go without a flag.
enum TemplateTag { kNode = 1, kComponent, kEndMark };
enum NodeTag { kName = 1, kTag, kParent, kLayer, kInactive, kPose };
enum ComponentTag { kClass = 1, kHost, kDisabled, kField };
enum ValueTag { kValueName = 1, kText, kNumber, kItem };

// Both limits are inclusive and keep recursion bounded. A field itself has depth 0 and its nested
// items may reach 16; a root node has depth 0 and its descendants may reach 200.
constexpr int kDeepestValue = 16;
constexpr int kDeepestNode = 200;

using Pose = std::array<float, 10>;

// Tag and wire type in one number, as they stand in the file: tag 6 with wire type 2 gives 6 * 8 +
// 2 = 50. A known tag with an unexpected wire type therefore matches no case and is skipped
// instead of misread.
constexpr uint32_t Bytes(int tag) { return tag_and_type(tag, protozero::pbf_wire_type::length_delimited); }
constexpr uint32_t Varint(int tag) { return tag_and_type(tag, protozero::pbf_wire_type::varint); }
constexpr uint32_t Double(int tag) { return tag_and_type(tag, protozero::pbf_wire_type::fixed64); }

void WriteValue(pbf_writer& owner, int tag, const FieldValue& value) {
    // Opens a message nested in `owner`. Its length is filled in when `out` is destroyed, so
    // `owner` must not be written to before then.
    pbf_writer out(owner, tag);
    if (!value.name.empty()) out.add_string(kValueName, value.name);
    if (!value.text.empty()) out.add_string(kText, value.text);
    out.add_double(kNumber, value.number);
    for (const FieldValue& item : value.items) WriteValue(out, kItem, item);
}

FieldValue ReadValue(pbf_reader in, int depth) {
    if (depth > kDeepestValue) throw Error("a field is nested too deeply");
    FieldValue value;
    while (in.next()) {
        switch (in.tag_and_type()) {
            case Bytes(kValueName): value.name = in.get_string(); break;
            case Bytes(kText): value.text = in.get_string(); break;
            case Double(kNumber): value.number = in.get_double(); break;
            case Bytes(kItem): value.items.push_back(ReadValue(in.get_message(), depth + 1)); break;
            default: in.skip();
        }
    }
    return value;
}

void ReadPose(protozero::data_view bytes, Template::NodeEntry& node) {
    Pose pose;
    // Ten floats of 4 bytes make 40, and the raw copy needs exactly that many. The order, with w
    // first in the rotation, must match `Encode`. The copy relies on a little-endian machine,
    // because the format stores floats that way.
    if (bytes.size() != sizeof pose) throw Error("a transform has the wrong size");
    std::memcpy(&pose, bytes.data(), sizeof pose);
    node.position = {pose[0], pose[1], pose[2]};
    node.rotation = {pose[3], pose[4], pose[5], pose[6]};
    node.scale = {pose[7], pose[8], pose[9]};
}

Template::NodeEntry ReadNode(pbf_reader in) {
    // Starts from the defaults of `NodeEntry`, so a message without the optional tags gives an
    // active root on layer 0.
    Template::NodeEntry node;
    while (in.next()) {
        switch (in.tag_and_type()) {
            case Bytes(kName): node.name = in.get_string(); break;
            case Bytes(kTag): node.tag = in.get_string(); break;
            case Varint(kParent): node.parent = in.get_sint32(); break;
            case Varint(kLayer): node.layer = in.get_int32(); break;
            case Varint(kInactive): node.active = in.get_uint32() == 0; break;
            case Bytes(kPose): ReadPose(in.get_view(), node); break;
            default: in.skip();
        }
    }
    return node;
}

Template::ComponentEntry ReadComponent(pbf_reader in) {
    Template::ComponentEntry component;
    std::string className;
    while (in.next()) {
        switch (in.tag_and_type()) {
            case Bytes(kClass): className = in.get_string(); break;
            case Varint(kHost): component.node = in.get_int32(); break;
            case Varint(kDisabled): component.enabled = in.get_uint32() == 0; break;
            case Bytes(kField): component.fields.push_back(ReadValue(in.get_message(), 0)); break;
            default: in.skip();
        }
    }
    // Looked up after the loop, since the class name may come after other fields. One unregistered
    // class makes the whole template fail.
    component.type = ComponentClass::Named(className);
    if (!component.type) throw Error("there is no component \"{}\"", className);
    return component;
}

void CheckIndices(const Template& source) {
    std::vector<int> depths;
    for (const auto& node : source.nodes) {
        // `depths` holds just the nodes before this one, so a parent has to come earlier: node 3
        // may name 0 to 2, while naming itself or a later node throws. This also rules out cycles.
        if (node.parent < -1 || node.parent >= std::ssize(depths)) throw Error("a node has no parent");
        if (MaskOf(node.layer) == 0) throw Error("there is no layer {}", node.layer);
        // Parents of -1, 0, 1 and 0 give the depths 0, 1, 2 and 1.
        depths.push_back(node.parent < 0 ? 0 : depths[node.parent] + 1);
        if (depths.back() > kDeepestNode) throw Error("the nodes are nested too deeply");
    }
    for (const auto& component : source.components) {
        if (component.node < 0 || component.node >= std::ssize(depths)) throw Error("a component has no node");
    }
}

}  // namespace

std::string Template::Encode() const {
    std::string bytes;
    pbf_writer file(bytes);
    // The names bind by position, so they must follow the order of the members in `NodeEntry`.
    for (const auto& [name, tag, parent, layer, active, at, turn, scale] : nodes) {
        pbf_writer out(file, kNode);
        out.add_string(kName, name);
        if (!tag.empty()) out.add_string(kTag, tag);
        // Zigzag coding turns the -1 of a root into 1, which takes a single byte. `ReadNode` has
        // to use the matching `get_sint32`.
        out.add_sint32(kParent, parent);
        out.add_int32(kLayer, layer);
        if (!active) out.add_bool(kInactive, true);
        const Pose pose{at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z, scale.x, scale.y, scale.z};
        out.add_packed_float(kPose, pose.begin(), pose.end());
    }
    for (const ComponentEntry& component : components) {
        pbf_writer out(file, kComponent);
        // The class is stored by name, because a pointer means nothing in another run. `type` must
        // not be null here.
        out.add_string(kClass, std::string(component.type->name));
        out.add_int32(kHost, component.node);
        if (!component.enabled) out.add_bool(kDisabled, true);
        for (const FieldValue& field : component.fields) WriteValue(out, kField, field);
    }
    // Has to be written last. A file cut exactly between two messages would still parse, and the
    // missing mark is what gives it away.
    file.add_bool(kEndMark, true);
    return bytes;
}

Template Template::Decode(std::string_view bytes, std::string_view origin) {
    try {
        Template result;
        bool whole = false;
        for (pbf_reader in(bytes.data(), bytes.size()); in.next();) {
            switch (in.tag_and_type()) {
                case Bytes(kNode): result.nodes.push_back(ReadNode(in.get_message())); break;
                case Bytes(kComponent): result.components.push_back(ReadComponent(in.get_message())); break;
                // The reader must consume the mark's value before it can go on to the next field,
                // hence the fall into `skip`.
                case Varint(kEndMark): whole = true; [[fallthrough]];
                default: in.skip();
            }
        }
        if (!whole) throw Error("it is cut short");
        CheckIndices(result);
        return result;
    } catch (const std::exception& error) {
        throw Error("The template \"{}\" is damaged: {}", origin, error.what());
    }
}

}  // namespace engine
