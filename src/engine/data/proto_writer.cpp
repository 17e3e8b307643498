/*
 * Turns a value, described by its `Type`, into protobuf bytes. `EncodeFrom` chooses how the root
 * is treated, `EncodeRecord` lists a record's fields, and `WriteField` switches on the kind, going
 * back into `EncodeRecord` for nested records and into itself for container items. A nested
 * message is encoded whole into its own string before the outer one takes it.
 */
#include <protozero/pbf_writer.hpp>

#include "engine/data/proto.hpp"

namespace engine::proto {
namespace {

using protozero::pbf_writer;

void WriteField(pbf_writer& message, int number, const void* value, const Type& type);

std::vector<Element> ElementsOf(const void* container, const Type& type) {
    std::vector<Element> elements;
    type.list(container, elements);
    return elements;
}

bool IsZero(const void* value, const Type& type) {
    switch (type.kind) {
        case Kind::Int: return LoadInt(value) == 0;
        case Kind::Long: return *static_cast<const int64_t*>(value) == 0;
        case Kind::Bool: return !*static_cast<const bool*>(value);
        case Kind::Float: return *static_cast<const float*>(value) == 0;
        case Kind::Text: return static_cast<const std::string*>(value)->empty();
        // Containers and records do not count as zero. An empty container still writes nothing,
        // since it has no elements to loop over, but a nested record is written even when it
        // encodes to no bytes.
        default: return false;
    }
}

std::string EncodeRecord(const void* record, const Type& type) {
    // `Describe` also serves the reader, so it is not const; listing the fields changes nothing.
    const FieldList fields(const_cast<void*>(record), type);
    const std::shared_ptr<void> fresh = type.make();
    // Both lists are read with the same index, so `Describe` must list the same fields whatever
    // the record holds. A zero is left out only where the default is zero too: with a default of
    // 5, a 0 is written, or a decoder starting from defaults would see 5.
    const FieldList defaults(fresh.get(), type);

    std::string bytes;
    pbf_writer message(bytes);
    for (size_t i = 0; i < fields.all().size(); ++i) {
        const Field& field = fields.all()[i];
        if (IsZero(field.value, *field.type) && IsZero(defaults.all()[i].value, *field.type)) continue;
        WriteField(message, field.number, field.value, *field.type);
    }
    return bytes;
}

std::string EncodeMapEntry(const Element& element, const Type& map) {
    std::string bytes;
    pbf_writer entry(bytes);
    // Unlike a record's fields, a scalar key or value is written here even when it is zero.
    WriteField(entry, 1, element.key, *map.key);
    WriteField(entry, 2, element.value, *map.element);
    return bytes;
}

void WriteField(pbf_writer& message, int number, const void* value, const Type& type) {
    switch (type.kind) {
        case Kind::Int: return message.add_int32(number, LoadInt(value));
        case Kind::Long: return message.add_int64(number, *static_cast<const int64_t*>(value));
        case Kind::Bool: return message.add_bool(number, *static_cast<const bool*>(value));
        case Kind::Float: return message.add_float(number, *static_cast<const float*>(value));
        case Kind::Text: return message.add_string(number, *static_cast<const std::string*>(value));
        case Kind::Record: return message.add_message(number, EncodeRecord(value, type));
        case Kind::Map:
            for (const Element& entry : ElementsOf(value, type)) {
                message.add_message(number, EncodeMapEntry(entry, type));
            }
            return;
        case Kind::Shared:
        case Kind::List:
            for (const Element& item : ElementsOf(value, type)) WriteField(message, number, item.value, *type.element);
    }
}

}  // namespace

std::string EncodeFrom(const void* root, const Type& type) {
    if (type.kind == Kind::Record) return EncodeRecord(root, type);
    if (type.kind == Kind::Shared) {
        const std::vector<Element> held = ElementsOf(root, type);
        return held.empty() ? std::string() : EncodeFrom(held.front().value, *type.element);
    }
    // A root that is no record needs a message around it, so it becomes field 1: a list of 7 and 9
    // gives two entries numbered 1.
    std::string bytes;
    pbf_writer message(bytes);
    WriteField(message, 1, root, type);
    return bytes;
}

}  // namespace engine::proto
