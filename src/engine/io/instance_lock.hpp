#pragma once

#include <string>

namespace engine {

/// Keeps a second copy of the game off a data folder for as long as it lives, or the process does.
class InstanceLock {
public:
    /// Creates the folder. Throws an error that names it when another copy holds it; a folder that cannot be made or
    /// written is not locked.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace engine
