#include "engine/io/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/io/file_error.hpp"
#include "engine/io/file_layer.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using file_layer::File;

constexpr int kSharedMode = 0644;
constexpr int kPrivateMode = 0600;
/// The permissions with the set-user, set-group and sticky bits.
constexpr mode_t kEveryModeBit = 07777;
/// The system's own limit on the links that one name may pass through.
constexpr int kMostLinksFollowed = 40;

void Check(const std::error_code& failure, std::string_view action, const std::string& path) {
    if (failure) file_layer::Fail(action, path, failure.value());
}

std::string ContainingFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/// The path with its folder as the system finds it, which a player can follow where links lead through "..".
std::string Resolved(const std::string& path) {
    std::error_code failure;
    const fs::path folder = fs::canonical(ContainingFolder(path), failure);
    return failure ? path : (folder / fs::path(path).filename()).string();
}

/// Makes what a file's creation, rename or removal did to the folder's list survive a power cut.
void SyncFolder(const std::string& folder) { File(folder, O_RDONLY | O_DIRECTORY).Sync(); }

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

int64_t FileSize(const std::string& path) {
    std::error_code failure;
    const uintmax_t size = fs::file_size(path, failure);
    if (failure) file_layer::FailToRead("measure", path, failure.value());
    return static_cast<int64_t>(size);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!FolderExists(folder)) return files;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, failure), end; entry != end; entry.increment(failure)) {
        // A link that loops, or one we may not follow, leads to no file.
        std::error_code isNoFile;
        if (entry->is_regular_file(isNoFile)) files.push_back(entry->path().lexically_relative(folder).string());
    }
    if (failure) file_layer::FailToRead("list", folder, failure.value());
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> ListNames(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder)) return names;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; entry != end; entry.increment(failure)) {
        names.push_back(entry->path().filename().string());
    }
    if (failure) file_layer::FailToRead("list", folder, failure.value());
    std::ranges::sort(names);
    return names;
}

std::string ReadFile(const std::string& path) { return File(path, O_RDONLY).ReadAll(); }

bool NameExists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> ReadFileIfExists(const std::string& path) {
    if (!NameExists(path)) return std::nullopt;
    std::error_code ignored;
    // Taking it for a missing file would put a new one in the link's place, and lose whatever it was meant to reach.
    if (fs::status(path, ignored).type() == fs::file_type::not_found) {
        throw FileError("read", path, ENOENT, FileError::Operation::Read, FileError::Kind::LinkToNothing);
    }
    return ReadFile(path);
}

std::string LinkTarget(const std::string& path) {
    std::string followed = path;
    for (int links = 0;; ++links) {
        std::error_code isNoLink;
        const fs::path target = fs::read_symlink(followed, isNoLink);
        if (isNoLink) return followed;
        if (links == kMostLinksFollowed) file_layer::Fail("follow the links of", path, ELOOP);
        // Not tidied by its text: a ".." after a linked folder is the system's to resolve.
        followed = target.is_absolute() ? target.string() : ContainingFolder(followed) + "/" + target.string();
    }
}

std::string UnfinishedPathOf(const std::string& path) { return LinkTarget(path).append(kUnfinishedSuffix); }

void RefuseLinkToNothing(const std::string& path) {
    const std::string target = LinkTarget(path);
    if (target != path && !NameExists(target)) {
        throw FileError("write", path, ENOENT, FileError::Operation::Change, FileError::Kind::LinkToNothing);
    }
}

void RefuseUnreplaceable(const std::string& path) {
    struct stat file {};
    struct stat folder {};
    if (lstat(path.c_str(), &file) != 0 || stat(ContainingFolder(path).c_str(), &folder) != 0) return;
    const uid_t we = geteuid();
    // Root may replace any file; the sticky bit stops everyone else at the files of others.
    if (!(folder.st_mode & S_ISVTX) || we == 0 || file.st_uid == we || folder.st_uid == we) return;
    throw FileError("replace", path, EPERM, FileError::Operation::Change, FileError::Kind::StickyFolder);
}

namespace {

/// `WriteFile`, with the new file made like `model` when that is a file.
void Write(const std::string& path, std::string_view bytes, FileAccess access, const std::string& model) {
    CreateFolder(ContainingFolder(path));
    // Renamed over the link, the new file would cut off whatever the link was meant to reach.
    RefuseLinkToNothing(path);
    const std::string target = LinkTarget(path);
    const std::string temporary = target + std::string(kUnfinishedSuffix);
    // Behind a link the folder that refuses is that of the file that it leads to.
    RefuseUnreplaceable(target == path ? path : Resolved(target));
    struct stat kept {};
    const bool isKept = stat(model.c_str(), &kept) == 0 && S_ISREG(kept.st_mode);
    // One left by a crash may have other permissions.
    unlink(temporary.c_str());
    try {
        // A file written again is ours alone until it takes its mode, so that one kept private is never open to all.
        const bool isPrivate = isKept || access == FileAccess::OwnerOnly;
        File file(temporary, O_WRONLY | O_CREAT | O_EXCL, isPrivate ? kPrivateMode : kSharedMode);
        file.Write(bytes);
        // After the bytes, since a write by anyone but root clears the set-user and set-group bits. Else a file that
        // its owner keeps private would be open to everyone after a save, or pass to another owner.
        if (isKept) file.SetOwnerAndMode(kept.st_uid, kept.st_gid, kept.st_mode & kEveryModeBit);
        file.Sync();
        file.Close();
        MoveFile(temporary, target);
    } catch (const FileError& failure) {
        unlink(temporary.c_str());
        // Whoever is told of it knows the file, not the one that stands in for it while it is written. Behind a link
        // that is the file that it leads to, whose folder is the one that refused.
        if (target != path) throw FileError("write", Resolved(target), failure.errorNumber);
        if (failure.path != temporary) throw;
        throw FileError("write", path, failure.errorNumber);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

void WriteFile(const std::string& path, std::string_view bytes, FileAccess access) { Write(path, bytes, access, path); }

void WriteFileLike(const std::string& path, std::string_view bytes, const std::string& model) {
    Write(path, bytes, FileAccess::Everyone, model);
}

void CopyFile(const std::string& from, const std::string& to) { WriteFile(to, ReadFile(from)); }

void AppendToFile(const std::string& path, std::string_view bytes) {
    File file(path, O_WRONLY | O_CREAT | O_APPEND, kSharedMode);
    file.Write(bytes);
    file.Close();
}

void MoveFile(const std::string& from, const std::string& to) {
    file_layer::Rename(from, to);
    SyncFolder(ContainingFolder(to));
}

void MoveAcross(const std::string& from, const std::string& to) {
    std::error_code isNoLink;
    const fs::path target = fs::read_symlink(from, isNoLink);
    if (isNoLink) {
        WriteFileLike(to, ReadFile(from), from);
    } else {
        const std::string temporary = to + std::string(kUnfinishedSuffix);
        unlink(temporary.c_str());
        try {
            file_layer::MakeLink(target.string(), temporary);
            MoveFile(temporary, to);
        } catch (...) {
            unlink(temporary.c_str());
            throw;
        }
    }
    DeleteFile(from);
}

std::string SetFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    if (LinkTarget(path) == path) {
        MoveFile(path, aside);
    } else {
        WriteFileLike(aside, ReadFile(path), path);
    }
    return aside;
}

void CreateFolder(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (FolderExists(folder)) return;
    const std::string parent = ContainingFolder(folder);
    std::error_code ignored;
    // A file in the parent's place is reported with the whole path.
    if (!fs::exists(parent, ignored)) CreateFolder(parent);
    // Until its parent is synced, a power cut could lose the new folder with all that was saved in it.
    if (file_layer::MakeFolder(folder)) SyncFolder(parent);
}

void DeleteFile(const std::string& path) {
    std::error_code failure;
    const bool existed = fs::remove(path, failure);
    Check(failure, "delete", path);
    // A file whose presence means something must not come back after a power cut.
    if (existed) SyncFolder(ContainingFolder(path));
}

void DeleteFolder(const std::string& path) {
    std::error_code failure;
    fs::remove_all(path, failure);
    Check(failure, "delete", path);
}

}  // namespace engine
