#pragma once

#include <string>
#include <string_view>

#include "engine/core/error.hpp"

namespace engine {

/// A file or folder that the system would not read, write or make. Whoever tells the player of it chooses the words by
/// `kind`, and names `path`.
class FileError : public Error {
public:
    enum class Kind {
        DiskFull,       // no space or quota left
        ReadOnly,       // the file system is mounted read-only
        NoPermission,   // the file or its folder may not be read or changed by us (mode, owner, immutable flag)
        Missing,        // the file or a folder on its way is not there
        FolderInPlace,  // a folder stands where the file should be
        LinkToNothing,  // its name is a symbolic link whose target is not there
        StickyFolder,   // another user's file in a sticky folder, which only that user, the folder's owner or root may
                        // replace or remove
        Other,
    };

    /// Whether the file was being read, or changed: written, made, moved or deleted.
    enum class Operation { Read, Change };

    /// `action` is what was tried ("read", "write", ...); the kind comes from the system's error number.
    FileError(std::string_view action, std::string path, int errorNumber, Operation operation = Operation::Change);
    /// The same, where the kind says more than the error number.
    FileError(std::string_view action, std::string path, int errorNumber, Operation operation, Kind kind);

    /// The system's words for the error number alone.
    std::string Cause() const;

    const std::string path;
    const int errorNumber;
    const Kind kind;
    const Operation operation;
};

/// How the system's error number reads as a kind.
FileError::Kind FileErrorKind(int errorNumber);

}  // namespace engine
