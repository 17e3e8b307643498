#include "engine/io/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/error.hpp"
#include "engine/io/file_layer.hpp"
#include "engine/io/files.hpp"

namespace engine {

InstanceLock::InstanceLock(const std::string& folder) {
    CreateFolder(folder);
    if (access(folder.c_str(), W_OK) != 0) file_layer::Fail("write to", folder, errno);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) file_layer::Fail("open", folder, errno);
    // A file system that has no locks is no reason to keep the player out.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Error("The game is already running on {}", folder);
    }
}

InstanceLock::~InstanceLock() { close(descriptor_); }

}  // namespace engine
