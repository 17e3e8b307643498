/*
 * Stores values in one byte string and reads them back in the same order. Numbers pass through
 * `Write` and `Read`, highest byte first; reads go on through `ReadExactly` to `ReadBytes`, which
 * alone moves the position. `Expect` guards the mode at the bottom of these paths.
 */
#include "framework/utils/byte_buffer.hpp"

#include <bit>

#include "engine/core/error.hpp"

namespace Loomkit {

using engine::Error;

// The presence of a string selects reading, even if it is empty.
ByteBuffer::ByteBuffer(std::optional<std::string> data)
    : use_(data ? Use::Reading : Use::Writing), stream(std::move(data).value_or("")) {}

void ByteBuffer::WriteByte(uint8_t v) { Write(v, sizeof v); }
void ByteBuffer::WriteShort(uint16_t v) { Write(v, sizeof v); }
// A negative value is sign-extended to 64 bits, and `Write` keeps the low four bytes: -2 is stored
// as FF FF FF FE.
void ByteBuffer::WriteInt(int32_t v) { Write(v, sizeof v); }
void ByteBuffer::WriteLong(int64_t v) { Write(v, sizeof v); }
// The bit pattern is kept, not a rounded number: 1.0f is stored as 3F 80 00 00.
void ByteBuffer::WriteFloat(float v) { WriteInt(std::bit_cast<int32_t>(v)); }
void ByteBuffer::WriteDouble(double v) { WriteLong(std::bit_cast<int64_t>(v)); }

// "AB" becomes 00 00 00 02 42 41. Writing the count first also checks the mode before the text is
// appended.
void ByteBuffer::WriteString(std::string_view v) {
    WriteInt(static_cast<int32_t>(v.size()));
    stream.append(v.rbegin(), v.rend());
}

// No length is stored, so the reader has to know how many bytes to ask for.
void ByteBuffer::WriteBytes(std::string_view bytes) {
    Expect(Use::Writing);
    stream += bytes;
}

uint8_t ByteBuffer::ReadByte() { return static_cast<uint8_t>(Read(sizeof(uint8_t))); }
uint16_t ByteBuffer::ReadShort() { return static_cast<uint16_t>(Read(sizeof(uint16_t))); }
int32_t ByteBuffer::ReadInt() { return static_cast<int32_t>(Read(sizeof(int32_t))); }
int64_t ByteBuffer::ReadLong() { return static_cast<int64_t>(Read(sizeof(int64_t))); }
float ByteBuffer::ReadFloat() { return std::bit_cast<float>(ReadInt()); }
double ByteBuffer::ReadDouble() { return std::bit_cast<double>(ReadLong()); }

std::string ByteBuffer::ReadString() {
    // A negative count throws in `ReadBytes`, and one larger than the remaining bytes throws in
    // `ReadExactly`.
    const std::string reversed = ReadExactly(ReadInt());
    return {reversed.rbegin(), reversed.rend()};
}

std::string ByteBuffer::ReadBytes(int length) {
    Expect(Use::Reading);
    if (length < 0) throw Error("Cannot read {} bytes", length);
    // `substr` cuts the length to what is left. Advancing by the size received keeps the position
    // within the stream, where `substr` cannot throw.
    std::string bytes = stream.substr(position_, length);
    position_ += bytes.size();
    return bytes;
}

std::string ByteBuffer::ToBytes() const {
    Expect(Use::Writing);
    return stream;
}

void ByteBuffer::Close() {
    // `Closed` matches neither use that callers expect, so later reads, writes and `ToBytes`
    // throw.
    use_ = Use::Closed;
    stream.clear();
}

void ByteBuffer::Expect(Use use) const {
    if (use_ != use) throw Error("The byte buffer is not open for {}", use == Use::Reading ? "reading" : "writing");
}

// For 0x1234 and a length of 2, the shifts are 8 and 0, giving 12 and then 34.
void ByteBuffer::Write(uint64_t bits, int length) {
    Expect(Use::Writing);
    while (length-- > 0) stream += static_cast<char>(bits >> 8 * length);
}

uint64_t ByteBuffer::Read(int length) {
    uint64_t bits = 0;
    // The cast stops bytes from 0x80 up from being sign-extended and overwriting the higher bits.
    for (const char byte : ReadExactly(length)) bits = bits << 8 | static_cast<uint8_t>(byte);
    return bits;
}

std::string ByteBuffer::ReadExactly(int length) {
    std::string bytes = ReadBytes(length);
    // The position has already moved to the end when this throws.
    if (std::ssize(bytes) < length) throw Error("The byte buffer ends before the value does");
    return bytes;
}

}  // namespace Loomkit
