#include "localserver/tables/survivor_set_aside.hpp"

#include <cerrno>
#include <filesystem>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "framework/log/player_notices.hpp"
#include "localserver/tables/game_tables.hpp"
#include "localserver/tables/table_file.hpp"
#include "localserver/tables/table_store.hpp"

namespace nightreap::localserver {
namespace {

/// Where the tables of a survivor whose player.db is gone are kept; a number follows when it is taken.
constexpr std::string_view kSetAsideFolder = "earlier-survivor";
/// Lies in such a folder until every table is in it, so that a move that a kill cut short goes on at the next start.
constexpr const char* kMovingMarker = "moving";
/// Takes the place of `moving` once the move is whole, and lies there until the player has read the box that names
/// the folder, so that a game killed before then leaves the box to the next start.
constexpr const char* kUnreadMarker = "unread";

/// The first command of a new player writes these before there is a survivor.
bool IsAccountTable(std::string_view name) { return name == TABLE_SYS || name == ACCOUNT_TABLE; }

std::string WithoutSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

std::string SetAsideFolder(const std::string& folder, size_t number) {
    return fmt::format("{}{}{}/", folder, kSetAsideFolder, number == 1 ? "" : std::to_string(number));
}

/// Whether a folder holds nothing but what a start left in it when it failed, or was killed, before its first table
/// moved: no file, link or folder of anyone else.
bool HoldsOnlyMarkers(const std::string& aside) {
    const std::string unfinished = fmt::format("{}{}", kMovingMarker, engine::kUnfinishedSuffix);
    return std::ranges::all_of(engine::ListNames(aside),
                               [&](const std::string& name) { return name == kMovingMarker || name == unfinished; });
}

/// Whether a table stands in both places as one thing, as a move onto another file system leaves it when a kill comes
/// after the copy was whole and before the table's own name was removed.
bool IsCopiedTo(const std::string& table, const std::string& copy) {
    std::error_code isNoLink, isNoLinkCopy;
    const std::filesystem::path link = std::filesystem::read_symlink(table, isNoLink);
    const std::filesystem::path linkCopy = std::filesystem::read_symlink(copy, isNoLinkCopy);
    if (!isNoLink || !isNoLinkCopy) return !isNoLink && !isNoLinkCopy && link == linkCopy;
    try {
        return engine::FileExists(copy) && engine::ReadFile(table) == engine::ReadFile(copy);
    } catch (const engine::Error&) {
        return false;
    }
}

/// By a rename, or onto another file system, which no rename reaches, by a copy.
void MoveTable(const std::string& table, const std::string& to) {
    try {
        engine::MoveFile(table, to);
    } catch (const engine::FileError& failure) {
        if (failure.errorNumber != EXDEV) throw;
        engine::MoveAcross(table, to);
    }
}

void MarkRead(const std::string& unread) {
    try {
        engine::DeleteFile(unread);
    } catch (const engine::Error& error) {
        // Then the box comes again at the next start.
        engine::LogWarning("{}", error.what());
    }
}

}  // namespace

bool HoldsAPlayer(const std::string& folder, std::string_view key) {
    if (!engine::NameExists(TablePath(folder, "player"))) return false;
    try {
        const MData list = ReadList(folder, key).value_or(MData());
        const std::optional<MData> player = ReadTable(folder, "player", IsEncrypted("player", list), key);
        return player && !player->record().IsEmpty();
    } catch (const engine::Error&) {
        // Damaged or unreadable is not the same as empty: it is told as it is when the table is read.
        return true;
    }
}

SurvivorSetAside::SurvivorSetAside(std::string folder, std::string key)
    : folder_(std::move(folder)), key_(std::move(key)) {}

void SurvivorSetAside::Run() {
    if (HoldsAPlayer(folder_, key_)) return;
    const MData list = ListedIn(folder_, key_);
    const std::vector<std::string> tables = TablesIn(folder_, list);
    const std::string aside = FolderFor(tables);
    bool holdsRows = false;
    for (const std::string& name : tables) {
        const bool hasRows = HoldsRows(name, list);
        holdsRows = holdsRows || (hasRows && !IsAccountTable(name));
    }
    if (!holdsRows && !engine::FileExists(aside + kMovingMarker)) return;
    MoveAside(tables, aside);
}

std::vector<std::string> SurvivorSetAside::Folders() const {
    std::vector<std::string> asides;
    while (engine::NameExists(WithoutSlash(SetAsideFolder(folder_, asides.size() + 1)))) {
        asides.push_back(SetAsideFolder(folder_, asides.size() + 1));
    }
    return asides;
}

std::string SurvivorSetAside::FolderFor(const std::vector<std::string>& tables) const {
    const std::vector<std::string> asides = Folders();
    for (const std::string& aside : asides) {
        if (engine::FolderExists(aside) && HoldsOnlyMarkers(aside)) return aside;
    }
    // Only the last folder made can be one that a move was cut short in, and only while none of the tables stands in
    // it but as its copy: another survivor's never has a table moved over it.
    if (!asides.empty()) {
        const std::string& last = asides.back();
        const auto isThere = [&](const std::string& name) {
            const std::string there = TablePath(last, name);
            return engine::NameExists(there) && !IsCopiedTo(TablePath(folder_, name), there);
        };
        if (engine::FileExists(last + kMovingMarker) && std::ranges::none_of(tables, isThere)) return last;
    }
    return SetAsideFolder(folder_, asides.size() + 1);
}

bool SurvivorSetAside::HoldsRows(std::string_view name, const MData& list) const {
    try {
        const std::optional<MData> table = ReadTable(folder_, name, IsEncrypted(name, list), key_);
        return table && !table->IsNull();
    } catch (const engine::DamagedFile&) {
        // A damaged file may hold anything, so it goes along with the rest.
        return true;
    }
}

void SurvivorSetAside::MoveAside(const std::vector<std::string>& tables, const std::string& aside) {
    const std::string marker = aside + kMovingMarker;
    // A move that fails takes back what it made, and nothing else: the folder may be a link that the player made.
    const bool isNewFolder = !engine::NameExists(WithoutSlash(aside));
    const bool isNewMarker = !engine::FileExists(marker);
    // A table that could not leave the folder would stop the move half way.
    for (const std::string& name : tables) engine::RefuseUnreplaceable(TablePath(folder_, name));
    try {
        if (isNewMarker) engine::WriteFile(marker, "");
        for (const std::string& name : tables) MoveTable(TablePath(folder_, name), TablePath(aside, name));
        engine::MoveFile(marker, aside + kUnreadMarker);
    } catch (const engine::FileError&) {
        if (!HoldsOnlyMarkers(aside)) {
            // What moved stays in the folder, whose marker has the next start move the rest.
            partMovedTo_ = aside;
            throw;
        }
        // Nothing has moved, so the save is as it was.
        try {
            if (isNewMarker) engine::DeleteFile(marker);
            // Only while it is empty.
            if (isNewFolder) engine::DeleteFile(WithoutSlash(aside));
        } catch (const engine::FileError& error) {
            // The failure of the move is the one to tell; a folder with only a marker takes the next move.
            engine::LogWarning("{}", error.what());
        }
        throw;
    }
    engine::LogWarning("player.db was gone or held no player, so the other tables of its save were moved to {}", aside);
}

void SurvivorSetAside::TellUntilRead() const {
    for (const std::string& aside : Folders()) {
        const std::string unread = aside + kUnreadMarker;
        if (!engine::FileExists(unread)) continue;
        Loomkit::PlayerNotices::Instance().Tell(
            {.textKey = "SAVE_SET_ASIDE", .name = aside, .whenRead = [unread] { MarkRead(unread); }});
    }
}

}  // namespace nightreap::localserver
