#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

namespace support {

/// What the system keeps of who may read and change a file: its whole mode, owner and group.
struct FileAttributes {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool operator==(const FileAttributes&) const = default;
};

inline FileAttributes AttributesOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return {status.st_mode & 07777, status.st_uid, status.st_gid};
}

inline void PrintTo(const FileAttributes& attributes, std::ostream* out) {
    *out << fmt::format("{:o} {}:{}", attributes.mode, attributes.owner, attributes.group);
}

}  // namespace support
