#include "localserver/tables/game_tables.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/io/files.hpp"
#include "framework/store/db_user_manager.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {

bool IsGameTable(std::string_view name, const MData& list) {
    return std::ranges::find(kGameTables, name) != std::end(kGameTables) || list.record().Has(name);
}

std::optional<std::string> TableOfFile(std::string_view file, const MData& list) {
    // The device's record lies among the tables, and is none of them.
    if (file == Loomkit::DBUserManager::_filename || !file.ends_with(kTableSuffix)) return std::nullopt;
    file.remove_suffix(kTableSuffix.size());
    if (!IsGameTable(file, list)) return std::nullopt;
    return std::string(file);
}

std::vector<std::string> TablesIn(const std::string& folder, const MData& list) {
    std::vector<std::string> tables;
    for (const std::string& file : engine::ListNames(folder)) {
        if (std::optional<std::string> table = TableOfFile(file, list)) tables.push_back(std::move(*table));
    }
    return tables;
}

MData ListedIn(const std::string& folder, std::string_view key) {
    try {
        return ReadList(folder, key).value_or(MData());
    } catch (const engine::DamagedFile&) {
        return {};
    }
}

}  // namespace nightreap::localserver
