#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

/// The system calls that change files, each of which a `FileFault` can make fail. Failures throw.
namespace engine::file_layer {

/// Throws a `FileError`: "Cannot ACTION PATH: " and the reason for that error number.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int errorNumber);
/// The same for a file that was being read.
[[noreturn]] void FailToRead(std::string_view action, const std::string& path, int errorNumber);

/// An open file or folder.
class File {
public:
    File(std::string path, int flags, int mode = 0);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll();
    void Write(std::string_view bytes);
    /// An owner or group that we may not give is left as the system made it: ours.
    void SetOwnerAndMode(uid_t owner, gid_t group, mode_t mode);
    void Sync();
    /// Some file systems report a failed write only here.
    void Close();

private:
    std::string path_;
    int descriptor_ = -1;
};

void Rename(const std::string& from, const std::string& to);
/// Makes `path` a symbolic link whose text is `target`.
void MakeLink(const std::string& target, const std::string& path);
/// False when the folder was there already.
bool MakeFolder(const std::string& path);

}  // namespace engine::file_layer
