#pragma once

#include <string>
#include <string_view>

#include "pack/source/tree.hpp"

namespace pack {

/// The rows as a list of maps, without their empty cells. With `plainValues` the first two ordinary columns
/// are named "$key" and "$value".
Tree ParseCsvTable(std::string_view text, const std::string& file, bool plainValues);

/// `start` is where the text stands: a file's first line, or a CSV cell.
Tree ParseYamlTable(const std::string& text, const Place& start);

}  // namespace pack
