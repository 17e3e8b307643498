#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Loomkit {

/// Numbers and texts in a compact big-endian form. A buffer is either written or read; the other use throws, as does
/// reading past the end or any use after `Close`.
class ByteBuffer {
public:
    /// With bytes it reads them; without, it is empty and for writing.
    explicit ByteBuffer(std::optional<std::string> data = std::nullopt);

    void WriteByte(uint8_t v);
    void WriteShort(uint16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    /// A byte count, then the bytes from last to first.
    void WriteString(std::string_view v);
    void WriteBytes(std::string_view bytes);

    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    /// Fewer near the end.
    std::string ReadBytes(int length);

    std::string ToBytes() const;
    void Close();

private:
    enum class Use { Writing, Reading, Closed };

    void Expect(Use use) const;
    void Write(uint64_t bits, int length);
    uint64_t Read(int length);
    std::string ReadExactly(int length);

    Use use_;
    std::string stream;
    size_t position_ = 0;
};

}  // namespace Loomkit
