/*
 * Finds resources by trying a list of root folders in order, so a file in an earlier root hides
 * one of the same path in a later root. `Read` takes the first match from `Locate`, while `List`
 * merges all roots.
 */
#include "engine/io/resources.hpp"

#include <fmt/core.h>

#include <set>

#include "engine/core/single.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"

namespace engine::resources {
namespace {

struct Roots : Single<Roots> {
    std::vector<std::string> folders{AppDataPath() + "/resources"};
};

}  // namespace

std::optional<std::string> Locate(std::string_view path, std::string_view extension) {
    if (!IsContainedPath(path)) return std::nullopt;
    for (const std::string& root : Roots::Instance().folders) {
        std::string file = fmt::format("{}/{}{}", root, path, extension);
        if (FileExists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path, std::string_view extension) {
    const std::optional<std::string> file = Locate(path, extension);
    // A resource that is not found gives nothing, but one that is found and cannot be read throws.
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!folder.empty() && !IsContainedPath(folder)) return {};
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    // The set sorts across the roots and keeps a path once when several roots hold it.
    std::set<std::string> paths;
    for (const std::string& root : Roots::Instance().folders) {
        for (const std::string& file : ListFiles(root + "/" + std::string(folder))) {
            // The listed names are relative to the folder, so it is put back: "icons/a.png" below
            // "ui" becomes "ui/icons/a".
            if (file.ends_with(extension)) paths.insert(prefix + file.substr(0, file.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

void AddRoot(std::string folder) {
    std::vector<std::string>& folders = Roots::Instance().folders;
    folders.insert(folders.begin(), std::move(folder));
}

}  // namespace engine::resources
