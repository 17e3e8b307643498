#pragma once

#include <string>
#include <string_view>

namespace engine {

/// DES in CBC mode with PKCS7 padding. The key and the initialisation vector are 8 bytes each.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Throws when the length or the padding is wrong.
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
