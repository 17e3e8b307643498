#include "engine/io/file_layer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/io/file_error.hpp"
#include "engine/io/files.hpp"

namespace engine {
namespace {

/// Far above anything the game keeps in one file, and far below what would exhaust memory.
constexpr off_t kLargestFile = 512 << 20;
/// Narrowed by the process's mask, as for any folder.
constexpr mode_t kFolderMode = 0777;
/// For `fchown`: the owner stays as it is.
constexpr uid_t kKeptOwner = -1;

// Set only while a `FileFault` lives. Saves run on a thread of their own, so these are atomic.
std::atomic<int> failingOperation;
std::atomic<bool> keepsFailing;
std::atomic<int> operationsMade;
std::atomic<int> faultNumber;

// Set only while a `ReadFault` lives.
std::atomic<bool> hasReadFault;
std::mutex readFaultMutex;
std::string unreadablePath;
int readFaultNumber = 0;

// Set only while a `CrossDeviceFault` lives.
std::atomic<bool> hasCrossDeviceFault;
std::mutex crossDeviceMutex;
std::string otherDevice;

/// Whether a rename between the two paths would cross into or out of the folder that a fault puts on another disk.
bool CrossesDevices(const std::string& from, const std::string& to) {
    if (!hasCrossDeviceFault) return false;
    const std::lock_guard lock(crossDeviceMutex);
    return from.starts_with(otherDevice) != to.starts_with(otherDevice);
}

void PassReadFault(const std::string& path) {
    if (!hasReadFault) return;
    const std::lock_guard lock(readFaultMutex);
    if (path == unreadablePath) file_layer::FailToRead("read", path, readFaultNumber);
}

void PassFault(std::string_view action, const std::string& path) {
    const int failing = failingOperation;
    if (failing == 0) return;
    const int operation = ++operationsMade;
    if (operation == failing || (operation > failing && keepsFailing)) file_layer::Fail(action, path, faultNumber);
}

/// Says whether the system let us.
bool Give(int descriptor, uid_t owner, gid_t group) { return fchown(descriptor, owner, group) == 0; }

}  // namespace

FileError::Kind FileErrorKind(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT: return FileError::Kind::DiskFull;
        case EROFS: return FileError::Kind::ReadOnly;
        case EACCES:
        case EPERM: return FileError::Kind::NoPermission;
        case ENOENT: return FileError::Kind::Missing;
        case EISDIR: return FileError::Kind::FolderInPlace;
        default: return FileError::Kind::Other;
    }
}

FileError::FileError(std::string_view action, std::string path, int errorNumber, Operation operation)
    : FileError(action, std::move(path), errorNumber, operation, FileErrorKind(errorNumber)) {}

FileError::FileError(std::string_view action, std::string path, int errorNumber, Operation operation, Kind kind)
    : Error("Cannot {} {}: {}", action, path, std::generic_category().message(errorNumber)),
      path(std::move(path)),
      errorNumber(errorNumber),
      kind(kind),
      operation(operation) {}

std::string FileError::Cause() const { return std::generic_category().message(errorNumber); }

FileFault::FileFault(int operation, Lasting lasting, int errorNumber) {
    operationsMade = 0;
    faultNumber = errorNumber;
    keepsFailing = lasting == Lasting::FromThenOn;
    failingOperation = operation;
}

FileFault::~FileFault() { failingOperation = 0; }

bool FileFault::Happened() const { return operationsMade >= failingOperation; }

ReadFault::ReadFault(std::string path, int errorNumber) {
    const std::lock_guard lock(readFaultMutex);
    unreadablePath = std::move(path);
    readFaultNumber = errorNumber;
    hasReadFault = true;
}

ReadFault::~ReadFault() { hasReadFault = false; }

CrossDeviceFault::CrossDeviceFault(std::string folder) {
    const std::lock_guard lock(crossDeviceMutex);
    if (!folder.ends_with('/')) folder += '/';
    otherDevice = std::move(folder);
    hasCrossDeviceFault = true;
}

CrossDeviceFault::~CrossDeviceFault() { hasCrossDeviceFault = false; }

namespace file_layer {

void Fail(std::string_view action, const std::string& path, int errorNumber) {
    throw FileError(action, path, errorNumber);
}

void FailToRead(std::string_view action, const std::string& path, int errorNumber) {
    throw FileError(action, path, errorNumber, FileError::Operation::Read);
}

File::File(std::string path, int flags, int mode) : path_(std::move(path)) {
    // A folder is opened only to sync what a change did to it.
    const bool isRead = (flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY);
    if (flags & O_CREAT) PassFault("open", path_);
    if (isRead) PassReadFault(path_);
    // Without O_NONBLOCK a pipe put in a file's place would hang the game.
    descriptor_ = open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (descriptor_ < 0) isRead ? FailToRead("read", path_, errno) : Fail("open", path_, errno);
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string File::ReadAll() {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) FailToRead("read", path_, errno);
    if (!S_ISREG(status.st_mode)) FailToRead("read", path_, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (status.st_size > kLargestFile) FailToRead("read", path_, EFBIG);

    std::string bytes(status.st_size, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) FailToRead("read", path_, errno);
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        PassFault("write", path_);
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", path_, errno);
        if (count > 0) bytes.remove_prefix(count);
    }
}

void File::SetOwnerAndMode(uid_t owner, gid_t group, mode_t mode) {
    PassFault("set the owner and mode of", path_);
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) Fail("set the owner and mode of", path_, errno);
    // Only root may give a file away, and a user only the groups that the user is in. What the system refuses, the
    // file takes from us, as a trusted editor would write it; the player's rights allow the save, so it goes on.
    const bool isOwned = status.st_uid == owner && status.st_gid == group;
    if (!isOwned && !Give(descriptor_, owner, group) && status.st_gid != group) Give(descriptor_, kKeptOwner, group);
    // After the owner, whose change may clear some bits; and past the process's mask, which narrowed the creation.
    if (fchmod(descriptor_, mode) != 0) Fail("set the owner and mode of", path_, errno);
}

void File::Sync() {
    PassFault("sync", path_);
    // EINVAL comes from file systems that have nothing to sync.
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail("sync", path_, errno);
}

void File::Close() {
    PassFault("write", path_);
    if (close(std::exchange(descriptor_, -1)) != 0) Fail("write", path_, errno);
}

void Rename(const std::string& from, const std::string& to) {
    PassFault("replace", to);
    if (CrossesDevices(from, to)) Fail("replace", to, EXDEV);
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to, errno);
}

void MakeLink(const std::string& target, const std::string& path) {
    PassFault("make the link", path);
    if (symlink(target.c_str(), path.c_str()) != 0) Fail("make the link", path, errno);
}

bool MakeFolder(const std::string& path) {
    PassFault("create the folder", path);
    if (mkdir(path.c_str(), kFolderMode) == 0) return true;
    const int failure = errno;
    struct stat status {};
    // Another thread may have made it a moment ago.
    if (failure == EEXIST && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return false;
    if (failure == EEXIST && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw FileError("create the folder", path, ENOENT, FileError::Operation::Change,
                        FileError::Kind::LinkToNothing);
    }
    Fail("create the folder", path, failure == EEXIST ? ENOTDIR : failure);
}

}  // namespace file_layer
}  // namespace engine
