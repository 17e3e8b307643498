#pragma once

#include <string>
#include <string_view>

// No folder's path ends in a slash.
namespace engine {

/// The player's folder, `$XDG_DATA_HOME/nightreap`. The first write creates it.
std::string PersistentDataPath();
/// The application's own read-only folder, found from the executable's place.
std::string AppDataPath();
/// The packaged files: the bundles and their list.
std::string StreamingAssetsPath();
/// Reads the packaged files from another folder until the engine shuts down.
void SetStreamingAssetsPath(std::string folder);

/// Whether a path from outside stays below the folder it is joined to: not empty, not absolute, no ".." in it.
bool IsContainedPath(std::string_view relativePath);
/// All before the last slash; empty when there is none.
std::string FolderOf(std::string_view path);

}  // namespace engine
