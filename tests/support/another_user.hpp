#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/paths.hpp"
#include "support/engine_test.hpp"

namespace support {

/// While it lives, the test changes files as an ordinary user, on all its threads, as root can make it.
class AsAnotherUser {
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;

    AsAnotherUser() {
        EXPECT_EQ(setegid(kGroup), 0);
        EXPECT_EQ(seteuid(kUser), 0);
    }
    ~AsAnotherUser() {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
};

/// Gives the game's folder and all in it to that user, but for the file at `rootsFile`, which a run as root left; and
/// makes the folder that holds it root's, shared with a sticky bit. Root alone can.
inline void LeaveInAStickyFolder(const std::string& rootsFile) {
    const std::string folder = std::filesystem::path(rootsFile).parent_path().string();
    ASSERT_EQ(chmod(TestFolder().c_str(), 0711), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::PersistentDataPath())) {
        ASSERT_EQ(lchown(entry.path().c_str(), AsAnotherUser::kUser, AsAnotherUser::kGroup), 0);
    }
    ASSERT_EQ(chown(engine::PersistentDataPath().c_str(), AsAnotherUser::kUser, AsAnotherUser::kGroup), 0);
    ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    ASSERT_EQ(chown(rootsFile.c_str(), 0, 0), 0);
}

}  // namespace support
