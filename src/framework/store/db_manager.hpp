#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// The two folders of the local data store. Both paths end with a slash, and are empty before `Start`.
class DBManager final : public Singleton<DBManager> {
public:
    /// Creates the folders, below a folder of the user's own when one is named.
    void Start(const std::string& user = {});
    /// Deletes both folders with all they hold.
    void Delete() const;

    const std::string& DBFolder() const { return _folder; }
    const std::string& DBCacheFolder() const { return _cache; }

private:
    std::string _folder;
    std::string _cache;
};

}  // namespace Loomkit
