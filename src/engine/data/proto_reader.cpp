/*
 * Fills records from Protocol Buffers bytes, led by the `Type` descriptions instead of generated
 * code. `DecodeInto` starts at the root, then `ReadMessage` matches tags to fields and `ReadField`
 * stores each value, calling `ReadMessage` again for nested records and map entries. Containers
 * grow through `type.add`, which returns the place to fill. Errors are thrown without a source,
 * which `DecodeInto` adds.
 */
#include <protozero/pbf_reader.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/error.hpp"
#include "engine/data/proto.hpp"

namespace engine::proto {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;

// The root counts as 0 and each message inside as one more. A map uses two levels for a record it
// holds, one for the entry and one for the record.
constexpr int kMaxDepth = 64;
constexpr protozero::pbf_tag_type kKeyField = 1;
constexpr protozero::pbf_tag_type kValueField = 2;

void ReadField(pbf_reader& message, void* value, const Type& type, int depth);

pbf_wire_type WireTypeOf(const Type& type) {
    switch (type.kind) {
        case Kind::Int:
        case Kind::Long:
        case Kind::Bool: return pbf_wire_type::varint;
        case Kind::Float: return pbf_wire_type::fixed32;
        default: return pbf_wire_type::length_delimited;
    }
}

// Takes the reader by value, so walking it leaves the caller's copy at its start; `ReadMapEntry`
// relies on that. A scalar field that occurs twice keeps its last value.
void ReadMessage(pbf_reader message, const std::vector<Field>& fields, int depth) {
    if (depth > kMaxDepth) throw Error("records nest too deep");
    while (message.next()) {
        const auto field = std::ranges::find(fields, static_cast<int>(message.tag()), &Field::number);
        if (field == fields.end()) {
            // After `next`, the value must be read or skipped before the next tag can be.
            message.skip();
        } else {
            ReadField(message, field->value, *field->type, depth + 1);
        }
    }
}

/// Both widths are written as 64 bits, a negative number in ten bytes, so a 32-bit field refuses what does not fit
/// instead of keeping its low half.
void StoreWhole(void* value, const Type& type, uint64_t varint) {
    // A negative number arrives as its 64-bit two's complement, so the cast restores it:
    // 18446744073709551615 becomes -1.
    const auto number = static_cast<int64_t>(varint);
    if (type.kind == Kind::Long) {
        *static_cast<int64_t*>(value) = number;
    } else if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw Error("{} does not fit in 32 bits", number);
    } else {
        StoreInt(value, static_cast<int32_t>(number));
    }
}

// Packed numbers follow each other without tags, so an item is added and filled until the bytes
// run out.
void ReadPacked(protozero::data_view bytes, void* list, const Type& type) {
    const char* place = bytes.data();
    const char* end = place + bytes.size();
    while (place != end) {
        void* item = type.add(list, nullptr);
        if (type.element->kind != Kind::Float) {
            StoreWhole(item, *type.element, protozero::decode_varint(&place, end));
            continue;
        }
        // Keeps the copy inside the data: of 10 bytes, the first 8 give two floats and the
        // remaining 2 throw.
        if (static_cast<size_t>(end - place) < sizeof(float)) throw Error("a packed list is cut short");
        std::memcpy(item, place, sizeof(float));
        place += sizeof(float);
    }
}

void ReadListItems(pbf_reader& message, void* list, const Type& type, int depth) {
    const Kind kind = type.element->kind;
    const bool holdsNumbers = kind == Kind::Int || kind == Kind::Long || kind == Kind::Float;
    // Writers may pack numbers into one field or repeat the field for each, and both are read. For
    // other elements, a length-delimited field is a single item.
    if (holdsNumbers && message.has_wire_type(pbf_wire_type::length_delimited)) {
        ReadPacked(message.get_view(), list, type);
    } else {
        ReadField(message, type.add(list, nullptr), *type.element, depth);
    }
}

/// The key may follow the value, so the entry is read twice.
void ReadMapEntry(const pbf_reader& entry, void* map, const Type& type, int depth) {
    int32_t number = 0;
    std::string text;
    const bool isNumbered = type.key->kind == Kind::Int;
    void* key = isNumbered ? static_cast<void*>(&number) : &text;
    // The first pass knows only the key field and skips the value. An absent key stays 0 or empty.
    ReadMessage(entry, {{kKeyField, "key", key, type.key}}, depth);

    // Gives null when the map already holds the key.
    void* value = type.add(map, key);
    if (!value) throw Error("the key \"{}\" is repeated", isNumbered ? std::to_string(number) : text);
    // An entry without a value field never gets to `ReadField`, so the shared record has to be
    // made here.
    if (type.element->kind == Kind::Shared) type.element->add(value, nullptr);
    ReadMessage(entry, {{kValueField, "value", value, type.element}}, depth);
}

void ReadField(pbf_reader& message, void* value, const Type& type, int depth) {
    // Lists and shared records have no wire type of their own. Their elements come back through
    // this method and are checked then.
    if (type.kind == Kind::List) return ReadListItems(message, value, type, depth);
    if (type.kind == Kind::Shared) return ReadField(message, type.add(value, nullptr), *type.element, depth);

    if (!message.has_wire_type(WireTypeOf(type))) {
        throw Error("field {} holds the wrong kind of value", message.tag());
    }
    switch (type.kind) {
        case Kind::Int:
        // Reads all 64 bits for an Int as well, so that `StoreWhole` can see an overflow.
        case Kind::Long: StoreWhole(value, type, message.get_uint64()); break;
        case Kind::Bool: *static_cast<bool*>(value) = message.get_uint64() != 0; break;
        case Kind::Float: *static_cast<float*>(value) = message.get_float(); break;
        case Kind::Text: *static_cast<std::string*>(value) = message.get_string(); break;
        case Kind::Map: ReadMapEntry(message.get_message(), value, type, depth); break;
        default: ReadMessage(message.get_message(), FieldList(value, type).all(), depth);
    }
}

void ReadRoot(const pbf_reader& message, void* root, const Type& type) {
    switch (type.kind) {
        case Kind::Shared: return ReadRoot(message, type.add(root, nullptr), *type.element);
        case Kind::Record: return ReadMessage(message, FieldList(root, type).all(), 0);
        // A list or map at the root is treated as field 1 of a record made up for the purpose.
        default: return ReadMessage(message, {{1, "root", root, &type}}, 0);
    }
}

}  // namespace

void DecodeInto(std::string_view bytes, std::string_view source, void* root, const Type& type) {
    try {
        ReadRoot(pbf_reader(bytes.data(), bytes.size()), root, type);
    } catch (const std::exception& error) {
        throw Error("{} is damaged: {}", source, error.what());
    }
}

}  // namespace engine::proto
