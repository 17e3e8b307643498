#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.hpp"

namespace pack {

/// A value in a table's source, whether that was CSV or YAML.
struct TableSource {
    enum class Form { Nothing, Text, Sequence, Mapping };

    Form form = Form::Nothing;
    int line = 0;
    /// Set for the members of a mapping.
    std::string name;
    std::string text;
    std::vector<TableSource> children;

    const TableSource* Member(std::string_view memberName) const;
};

/// The rows as a sequence of mappings, without their empty cells. With `plainValues` the first two ordinary columns
/// are named "$key" and "$value".
TableSource ParseCsvTable(std::string_view text, const std::string& file, bool plainValues);

/// `start` is where the text stands: a file's first line, or a CSV cell.
TableSource ParseYamlTable(const std::string& text, const Place& start);

}  // namespace pack
