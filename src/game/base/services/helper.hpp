#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

/// Between streams and plain values. A stream may be null.
namespace QelGameBase::SDK::Helper {

/// As many bytes as the whole stream has, read from where it stands and filled up with zeros.
std::optional<std::string> StreamToByte(std::istream* stream);
/// The first four of those bytes, little-endian; throws when there are fewer.
int StreamToInt(std::istream* stream);
/// Uses the stream up; empty when it cannot be read.
std::string StreamToString(std::unique_ptr<std::istream> stream);
std::unique_ptr<std::istream> StringToStream(const std::string& text);
std::string GetMD5(const std::string& text);

}  // namespace QelGameBase::SDK::Helper
