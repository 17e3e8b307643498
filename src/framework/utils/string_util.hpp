/*
 * Tests prefixes and suffixes byte by byte, so case matters; an empty `str2` matches everything.
 */
#pragma once

#include <string_view>

namespace Loomkit::StringUtil {

inline bool StartWith(std::string_view str1, std::string_view str2) { return str1.starts_with(str2); }
inline bool EndWith(std::string_view str1, std::string_view str2) { return str1.ends_with(str2); }

}  // namespace Loomkit::StringUtil
