/*
 * Turns streams into byte strings, integers and text, and text back into streams. The integer and
 * text readers both go through `StreamToByte`, which sizes its result by the stream's end
 * position, not by what is left to read.
 */
#include "game/base/services/helper.hpp"

#include <sstream>

#include "engine/core/error.hpp"
#include "engine/data/crypto.hpp"
#include "engine/text/text.hpp"

namespace QelGameBase::SDK::Helper {

std::optional<std::string> StreamToByte(std::istream* stream) {
    if (!stream) return {};
    const auto start = stream->tellg();
    // A failed `tellg` gives -1, which becomes an empty result.
    std::string bytes(std::max<std::streamoff>(stream->seekg(0, std::ios::end).tellg(), 0), '\0');
    stream->seekg(start).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

int StreamToInt(std::istream* stream) {
    const auto bytes = StreamToByte(stream);
    if (!bytes) return 0;
    if (bytes->size() < 4) throw engine::Error("The stream is too short for an integer");
    uint32_t value = 0;
    // Goes from the highest byte down: 01 02 00 00 gives 0x0201, or 513.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>((*bytes)[i]);
    return static_cast<int>(value);
}

std::string StreamToString(std::unique_ptr<std::istream> stream) {
    if (!stream || stream->bad()) return {};
    // An end-of-file mark left by earlier reading would fail the read.
    stream->clear();
    const std::string bytes = StreamToByte(&stream->seekg(0)).value();
    return *stream ? std::string(engine::WithoutByteOrderMark(bytes)) : "";
}

std::unique_ptr<std::istream> StringToStream(const std::string& text) {
    return std::make_unique<std::istringstream>(text);
}

std::string GetMD5(const std::string& text) { return engine::Md5Hex(text); }

}  // namespace QelGameBase::SDK::Helper
