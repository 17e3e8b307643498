/*
 * Writes and reads the varint size that stands before a message's bytes in a record.
 */
#include "app/login/serializer.hpp"

#include <protozero/varint.hpp>

#include "engine/core/error.hpp"

namespace Tolvane {

std::string Serializer::SizePrefix(int size) {
    std::string prefix;
    // A varint holds seven bits a byte, so 100 takes one byte and 300 takes two.
    protozero::write_varint(std::back_inserter(prefix), size);
    return prefix;
}

std::string_view Serializer::FirstRecord(std::string_view bytes) {
    const char *next = bytes.data(), *end = next + bytes.size();
    const uint64_t size = protozero::decode_varint(&next, end);
    if (size > static_cast<uint64_t>(end - next)) throw engine::Error("The message is cut short");
    // Decoding has moved `next` past the prefix. The answer is a view into the caller's bytes,
    // which must outlive it, and whatever follows the record is ignored.
    return {next, size};
}

}  // namespace Tolvane
