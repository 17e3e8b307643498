#pragma once

#include "framework/singleton.hpp"

namespace Tolvane {

/// "files.txt": the version of the packaged files, and each one's path and digest. Whatever is wrong with it throws an
/// error that names the file and the line.
class FileList {
public:
    FileList(std::string_view text, std::string origin);

    int Version() const;
    /// Digests by relative path. No path leaves the data folder or names the player's own files.
    OrderedMap<std::string, std::string> Files() const;

private:
    std::vector<std::string> FieldsOf(size_t line) const;
    [[noreturn]] void Refuse(size_t line, std::string_view reason) const;

    std::vector<std::string> lines_;
    std::string origin_;
};

}  // namespace Tolvane
