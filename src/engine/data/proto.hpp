#pragma once

#include <string>
#include <string_view>

#include "engine/data/proto_type.hpp"

/// Protocol Buffers for plain records. A record lists its numbered fields once, for reader, writer and packer alike:
///
///     void Describe(auto& field) { field(1, "key", key); field(2, "levels", levels); }
///
/// A field is an int, an int-sized enumeration, an `int64_t`, a bool, a float, a text, a record (also in a `Shared`),
/// a vector of those, or an `OrderedMap` from int or text to those or to a vector. A vector or map at the root is
/// field 1.
/// A record's own header needs no include for this.
namespace engine::proto {

void DecodeInto(std::string_view bytes, std::string_view source, void* root, const Type& type);
std::string EncodeFrom(const void* root, const Type& type);

/// Absent fields keep their defaults and unknown ones are skipped. Damaged bytes and a repeated map key throw an
/// error that names `source`.
template <class Root>
Root Decode(std::string_view bytes, std::string_view source) {
    Root root{};
    DecodeInto(bytes, source, &root, kTypeOf<Root>);
    return root;
}

/// Writes fields in ascending order, leaving out those that are zero or empty unless their default is not.
template <class Root>
std::string Encode(const Root& root) {
    return EncodeFrom(&root, kTypeOf<Root>);
}

}  // namespace engine::proto
