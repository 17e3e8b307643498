#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes travel in strings. Every failure throws an error with the path and the reason. Safe on any thread.
namespace engine {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
/// Whether anything stands at the path, even a link to nothing.
bool NameExists(const std::string& path);
int64_t FileSize(const std::string& path);
/// The files below a folder, at any depth, as sorted relative paths. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder);
/// The names directly in a folder, whatever stands there: a file, a folder, a link even to nothing. Sorted.
std::vector<std::string> ListNames(const std::string& folder);

std::string ReadFile(const std::string& path);
/// Gives nothing when nothing has the file's name; other failures still throw, as does a link to nothing.
std::optional<std::string> ReadFileIfExists(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// `WriteFile` fills the path with this added before it takes the path's place. A killed process can leave one behind.
inline constexpr std::string_view kUnfinishedSuffix = ".new";

/// The file that the path names once the links at its end are followed, as the system follows them; the path itself
/// when it is no link. The folders on the way are left to the system.
std::string LinkTarget(const std::string& path);
/// Where `WriteFile` keeps the file for that path while it is written.
std::string UnfinishedPathOf(const std::string& path);

/// Throws `LinkToNothing` when the path is a link that leads to nothing.
void RefuseLinkToNothing(const std::string& path);

/// Throws `StickyFolder` when the system would not let us replace or remove the file by that name, a link as the
/// link: one of another user in a sticky folder that is not ours either. For a change that must not stop half way.
void RefuseUnreplaceable(const std::string& path);

/// The one way to write the player's data: whatever fails, the path holds the whole old file or the whole new one.
/// Creates the folder when it is missing. A link stays a link: its target takes the bytes, written beside it, and a
/// link to nothing is left as it is. A file written again keeps its mode, owner and group; `access` is for a new one.
/// One whose owner or group we may not give is written as ours; one that we may not replace is left as it is.
void WriteFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
/// The same, with the mode, owner and group of the file at `model` when there is one, as for a file that is to take
/// its place later.
void WriteFileLike(const std::string& path, std::string_view bytes, const std::string& model);
/// Replaces `to` as safely as `WriteFile` does.
void CopyFile(const std::string& from, const std::string& to);
/// Adds to the end of a log or a download, creating it when it is missing. Nothing is synced.
void AppendToFile(const std::string& path, std::string_view bytes);
/// Replaces any file at `to`.
void MoveFile(const std::string& from, const std::string& to);
/// Moves to another file system, which no rename reaches: `to` takes a whole copy, synced, a link as the link and a
/// file with its mode, owner and group, before `from` is removed. A kill between the two leaves both.
void MoveAcross(const std::string& from, const std::string& to);
/// Renames a damaged file to a name not yet taken ("NAME.damaged", "NAME.damaged2", ...) and returns that path. A link
/// keeps its place, with a copy of its target's bytes and mode taking that name, so that what is written next reaches
/// the target.
std::string SetFileAside(const std::string& path);

/// Makes the folder and those missing above it, each one synced into its parent.
void CreateFolder(const std::string& path);
/// Deleting what does not exist is no failure.
void DeleteFile(const std::string& path);
void DeleteFolder(const std::string& path);

/// While it lives, one of the system calls that change files fails, as on a full disk by default. For tests.
class FileFault {
public:
    enum class Lasting { Once, FromThenOn };

    /// Operations count from 1, on all threads together.
    explicit FileFault(int operation, Lasting lasting = Lasting::Once, int errorNumber = ENOSPC);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// False when fewer operations were made, which ends a loop that fails each in turn.
    bool Happened() const;
};

/// While it lives, a rename into or out of that folder fails as one between two file systems, as where the folder is a
/// link onto another disk. For tests.
class CrossDeviceFault {
public:
    explicit CrossDeviceFault(std::string folder);
    ~CrossDeviceFault();
    CrossDeviceFault(const CrossDeviceFault&) = delete;
    CrossDeviceFault& operator=(const CrossDeviceFault&) = delete;
};

/// While it lives, reading that file fails with that error number, as for one that we may not read even where the
/// system would let us. For tests.
class ReadFault {
public:
    explicit ReadFault(std::string path, int errorNumber);
    ~ReadFault();
    ReadFault(const ReadFault&) = delete;
    ReadFault& operator=(const ReadFault&) = delete;
};

}  // namespace engine
