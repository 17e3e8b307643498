#pragma once

#include <cstdint>
#include <string>

namespace Loomkit {

namespace Md5Util {

/// The digest of a file's content as 32 lower-case hexadecimal digits.
std::string MD5File(const std::string& filePath);

}  // namespace Md5Util

/// Scrambles the first byte, so that a file is not recognised at a glance. It keeps no secret.
namespace EncyptUtil {

constexpr uint8_t KEY = 0x5B;
constexpr uint64_t Offset = 0;

void WriteBytes(std::string& bytes);
void ReadBytes(std::string& bytes);

}  // namespace EncyptUtil

}  // namespace Loomkit
