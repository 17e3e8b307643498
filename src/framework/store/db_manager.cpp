/*
 * Builds the paths of the data and cache folders, creates both on disk, and removes them again
 * using the paths that `Start` stored.
 */
#include "framework/store/db_manager.hpp"

#include "engine/io/files.hpp"
#include "framework/assets/extend_file_path.hpp"

namespace Loomkit {

void DBManager::Start(const std::string& user) {
    // The name is checked before anything is assigned, so a refused user leaves the earlier paths
    // in place.
    if (!user.empty() && !engine::IsContainedPath(user)) throw Error("\"{}\" cannot name a user's folder", user);
    const std::string home = user.empty() ? "" : user + "/";
    _folder = ExtendFilePath::GetFilePath(home + "DB/");
    _cache = ExtendFilePath::GetFilePath(home + "DBCache/");
    engine::CreateFolder(_folder);
    engine::CreateFolder(_cache);
}

void DBManager::Delete() const {
    for (const std::string& folder : {_folder, _cache}) {
        if (engine::FolderExists(folder)) engine::DeleteFolder(folder);
    }
}

}  // namespace Loomkit
