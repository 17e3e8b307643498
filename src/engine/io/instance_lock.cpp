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
    // No copy can write to a folder that cannot be made or written, so there is nothing to keep off; the game tells
    // the player when it first writes there.
    try {
        CreateFolder(folder);
    } catch (const Error&) {
        return;
    }
    if (access(folder.c_str(), W_OK) != 0) return;
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) file_layer::Fail("open", folder, errno);
    // A file system that has no locks is no reason to keep the player out.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Error("The game is already running on {}", folder);
    }
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
