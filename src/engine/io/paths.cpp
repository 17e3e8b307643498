/*
 * Works out the folders that the program uses, and checks and splits paths as plain text. The
 * player's folder is read from the environment at each call, while the application's is taken from
 * the running executable's link and kept. The packaged folder starts below the application's until
 * another is set.
 */
#include "engine/io/paths.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/error.hpp"
#include "engine/core/single.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

struct PackagedFolder : Single<PackagedFolder> {
    std::string path = AppDataPath() + "/streaming";
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A string cannot be built from the null that stands for an unset name, so unset and empty
    // look alike to callers.
    return value ? value : "";
}

}  // namespace

std::string PersistentDataPath() {
    std::string home = Environment("XDG_DATA_HOME");
    if (home.empty()) {
        if (Environment("HOME").empty()) throw Error("Neither XDG_DATA_HOME nor HOME names a folder for saved games");
        home = Environment("HOME") + "/.local/share";
    }
    return (std::filesystem::path(home) / "nightreap").string();
}

std::string AppDataPath() {
    // Drops two names: "/opt/game/bin/run" leaves "/opt/game", which gives "/opt/game/baked".
    static const std::string path = FolderOf(FolderOf(std::filesystem::read_symlink("/proc/self/exe").string()));
    return path + "/baked";
}

std::string StreamingAssetsPath() { return PackagedFolder::Instance().path; }
void SetStreamingAssetsPath(std::string folder) { PackagedFolder::Instance().path = std::move(folder); }

bool IsContainedPath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole segments, so "a/../b" is refused while "a..b/c" passes.
    return std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash));
}

}  // namespace engine
