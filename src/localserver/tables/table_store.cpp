#include "localserver/tables/table_store.hpp"

#include <cerrno>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/resources.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/store/db_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "localserver/tables/save_writer.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {
namespace {

constexpr std::string_view kKeySetting = "table_key";
constexpr size_t kKeyLength = 8;

/// Where the tables of a survivor whose player.db is gone are kept; a number follows when it is taken.
constexpr std::string_view kSetAsideFolder = "earlier-survivor";
/// Lies in such a folder until every table is in it, so that a move that a kill cut short goes on at the next start.
constexpr const char* kMovingMarker = "moving";
/// Takes the place of `moving` once the move is whole, and lies there until the player has read the box that names
/// the folder, so that a game killed before then leaves the box to the next start.
constexpr const char* kUnreadMarker = "unread";

bool unsavedAtQuit = false;
std::optional<engine::FileError> unreadable;

/// The box of a pass that failed, by what failed.
std::string FailedPassTextKeyOf(engine::FileError::Kind kind) {
    using Kind = engine::FileError::Kind;
    if (kind == Kind::LinkToNothing) return "SAVE_FAILED_LINK";
    if (kind == Kind::NoPermission) return "SAVE_FAILED_NO_PERMISSION";
    return Loomkit::TextKeyByKind("SAVE_FAILED", kind);
}

/// The box's text by what failed: reading a file, or making the folder ready when the writer starts.
std::string TextKeyOf(const engine::FileError& error) {
    using Kind = engine::FileError::Kind;
    if (error.operation == engine::FileError::Operation::Change) {
        return Loomkit::TextKeyByKind("SAVE_NOT_OPENED", error.kind);
    }
    switch (error.kind) {
        case Kind::NoPermission: return "SAVE_UNREADABLE_NO_PERMISSION";
        case Kind::FolderInPlace: return "SAVE_UNREADABLE_FOLDER";
        case Kind::LinkToNothing: return "SAVE_UNREADABLE_LINK";
        case Kind::Missing: return "SAVE_UNREADABLE_GONE";
        default: return "SAVE_UNREADABLE";
    }
}

/// The names of the tables that stand in the folder itself, as files, links or folders in their place.
std::vector<std::string> TablesIn(const std::string& folder) {
    std::vector<std::string> tables;
    for (const std::string& file : engine::ListNames(folder)) {
        if (file == Loomkit::DBUserManager::_filename) continue;
        if (file.ends_with(kTableSuffix)) tables.push_back(file.substr(0, file.size() - kTableSuffix.size()));
    }
    return tables;
}

/// The first command of a new player writes these before there is a survivor.
bool IsAccountTable(std::string_view name) { return name == TABLE_SYS || name == ACCOUNT_TABLE; }

/// What a table's file holds, or nothing when nothing has its name. One that cannot be read or decoded throws.
std::optional<MData> Peek(const std::string& folder, std::string_view name, bool isEncrypt, std::string_view key) {
    const std::optional<std::string> content = engine::ReadFileIfExists(TablePath(folder, name));
    if (!content) return std::nullopt;
    return DecodeTable(*content, isEncrypt, key);
}

/// A table that cannot be read throws, as it would in play.
bool HoldsRows(const std::string& path, std::string_view key) {
    const std::optional<std::string> content = engine::ReadFileIfExists(path);
    try {
        return content && !DecodeTable(*content, false, key).IsNull();
    } catch (const engine::Error&) {
        // A damaged file may hold anything, so it goes along with the rest.
        return true;
    }
}

std::string WithoutSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

std::string SetAsideFolder(const std::string& folder, int number) {
    return fmt::format("{}{}{}/", folder, kSetAsideFolder, number == 1 ? "" : std::to_string(number));
}

/// Whether a set-aside folder holds at most what a start left there when it failed, or was killed, before its first
/// table moved.
bool HoldsNoTable(const std::string& aside) {
    const std::string unfinished = fmt::format("{}{}", kMovingMarker, engine::kUnfinishedSuffix);
    return std::ranges::all_of(engine::ListFiles(aside),
                               [&](const std::string& file) { return file == kMovingMarker || file == unfinished; });
}

/// The folder that a move of these tables was cut short in, else the first free name. Only the last folder made can be
/// one, and only while none of the tables stands in it: another survivor's never has a table moved over it.
std::string SetAsideFolderIn(const std::string& folder, const std::vector<std::string>& tables) {
    int number = 1;
    for (; engine::NameExists(WithoutSlash(SetAsideFolder(folder, number))); ++number) {
        const std::string aside = SetAsideFolder(folder, number);
        if (engine::FolderExists(aside) && HoldsNoTable(aside)) return aside;
    }
    if (number > 1) {
        const std::string last = SetAsideFolder(folder, number - 1);
        const auto isThere = [&](const std::string& name) { return engine::NameExists(TablePath(last, name)); };
        if (engine::FileExists(last + kMovingMarker) && std::ranges::none_of(tables, isThere)) return last;
    }
    return SetAsideFolder(folder, number);
}

void MarkRead(const std::string& unread) {
    try {
        engine::DeleteFile(unread);
    } catch (const engine::Error& error) {
        // Then the box comes again at the next start.
        engine::LogWarning("{}", error.what());
    }
}

std::string ReadKey() {
    const std::string key = engine::settings::Has(kKeySetting)
                                ? engine::settings::GetString(kKeySetting)
                                : engine::Trim(engine::resources::Read(kKeySetting, ".txt").value_or(""));
    const bool isAscii = std::ranges::all_of(key, [](unsigned char character) { return character < 0x80; });
    if (key.size() != kKeyLength || !isAscii) {
        throw engine::Error("The setting \"{}\" must be a text of {} ASCII characters", kKeySetting, kKeyLength);
    }
    return key;
}

}  // namespace

TableStore::TableStore() = default;

TableStore::~TableStore() {
    if (!writer_ || writer_->Finish()) return;
    const SaveWriter::Failure& failure = writer_->LastFailure();
    engine::LogError(
        "The game could not be saved before it closed, so what was done since the last save is lost: {} "
        "could not be written: {}",
        failure.path, failure.reason);
    unsavedAtQuit = true;
}

bool TableStore::TakeUnsavedAtQuit() { return std::exchange(unsavedAtQuit, false); }

std::optional<engine::FileError> TableStore::TakeUnreadable() { return std::exchange(unreadable, std::nullopt); }

void TableStore::Open() {
    if (writer_) return;
    // The game closes after the box of the first failure, and a second try could change what that box said.
    if (openFailure_) throw *openFailure_;
    try {
        dataPath_ = Loomkit::DBManager::Instance().DBFolder();
        if (dataPath_.empty()) throw engine::Error("The local data store has not been started");
        encryptKey_ = ReadKey();
        // A pass that a kill cut short may still bring the player's file back.
        auto writer = std::make_unique<SaveWriter>(dataPath_, encryptKey_);
        SetAsideLostSurvivor();
        TellSetAsideUntilRead();
        if (std::optional<engine::FileError> lost = LostTable()) lost_.emplace(std::move(*lost));
        writer_ = std::move(writer);
    } catch (const engine::FileError& failure) {
        openFailure_.emplace(failure);
        throw;
    }
    engine::Loop::At(engine::Phase::AfterSteps).Add(this, &TableStore::TellFailure);
}

bool TableStore::HoldsAPlayer() const {
    if (!engine::NameExists(TablePath(dataPath_, "player"))) return false;
    try {
        const std::optional<MData> list = Peek(dataPath_, TABLE_SYS, true, encryptKey_);
        const std::optional<MData> player =
            Peek(dataPath_, "player", list && list->record().Has("player"), encryptKey_);
        return player && !player->record().IsEmpty();
    } catch (const engine::Error&) {
        // Damaged or unreadable is not the same as empty: it is told as it is when the table is read.
        return true;
    }
}

std::optional<engine::FileError> TableStore::LostTable() const {
    if (!HoldsAPlayer()) return std::nullopt;
    const auto gone = [&](std::string_view name) {
        return engine::FileError("read", TablePath(dataPath_, name), ENOENT, engine::FileError::Operation::Read);
    };
    try {
        const std::optional<MData> list = Peek(dataPath_, TABLE_SYS, true, encryptKey_);
        if (!list) {
            // Cipher text is written only beside a list that names its table, so the list was there.
            const std::optional<std::string> player = engine::ReadFileIfExists(TablePath(dataPath_, "player"));
            if (player && IsCipherText(*player)) return gone(TABLE_SYS);
            return std::nullopt;
        }
        for (const auto& [name, written] : Json(list->record()).Members()) {
            if (!engine::NameExists(TablePath(dataPath_, name))) return gone(name);
        }
    } catch (const engine::Error&) {
        // Told as it is when the table is read.
    }
    return std::nullopt;
}

void TableStore::SetAsideLostSurvivor() {
    if (HoldsAPlayer()) return;
    const std::vector<std::string> tables = TablesIn(dataPath_);
    const std::string aside = SetAsideFolderIn(dataPath_, tables);
    // Every table is read before one moves, so that one that cannot be read leaves the whole save as it is.
    bool holdsRows = false;
    for (const std::string& name : tables) {
        const bool hasRows = HoldsRows(TablePath(dataPath_, name), encryptKey_);
        holdsRows = holdsRows || (hasRows && !IsAccountTable(name));
    }
    if (!holdsRows && !engine::FileExists(aside + kMovingMarker)) return;
    MoveAside(tables, aside);
}

void TableStore::MoveAside(const std::vector<std::string>& tables, const std::string& aside) {
    const std::string marker = aside + kMovingMarker;
    try {
        if (!engine::FileExists(marker)) engine::WriteFile(marker, "");
        for (const std::string& name : tables) engine::MoveFile(TablePath(dataPath_, name), TablePath(aside, name));
        engine::MoveFile(marker, aside + kUnreadMarker);
    } catch (const engine::FileError& failure) {
        if (HoldsNoTable(aside)) {
            // Nothing has moved, so the save is as it was, and no folder is left for the next start to skip.
            engine::DeleteFolder(WithoutSlash(aside));
            throw;
        }
        // What moved stays in the folder, whose marker has the next start move the rest.
        TellClosing(failure,
                    {Loomkit::TextKeyByKind("SAVE_PART_SET_ASIDE", failure.kind), aside, failure.Cause(), true});
        throw;
    }
    engine::LogWarning("player.db was gone or held no player, so the other tables of its save were moved to {}", aside);
}

void TableStore::TellSetAsideUntilRead() const {
    for (int number = 1;; ++number) {
        const std::string aside = SetAsideFolder(dataPath_, number);
        if (!engine::NameExists(WithoutSlash(aside))) return;
        const std::string unread = aside + kUnreadMarker;
        if (!engine::FileExists(unread)) continue;
        Loomkit::PlayerNotices::Instance().Tell(
            {.textKey = "SAVE_SET_ASIDE", .name = aside, .whenRead = [unread] { MarkRead(unread); }});
    }
}

void TableStore::TellFailure() {
    const std::optional<SaveWriter::Failure> failure = writer_->TakeUntoldFailure();
    if (!failure) return;
    Loomkit::PlayerNotices::Instance().Tell({FailedPassTextKeyOf(failure->kind), failure->path, failure->reason});
}

MData& TableStore::StaticM(std::string_view name) {
    if (const auto cached = dbCacheDic_.find(name); cached != dbCacheDic_.end()) return cached->second;
    return dbCacheDic_.emplace(name, LoadData(name, IsEncrypted(name))).first->second;
}

MData TableStore::M_DB(std::string_view name) {
    WaitForSaves();
    return LoadData(name, IsEncrypted(name));
}

std::optional<std::string> TableStore::ReadFile(std::string_view name) {
    try {
        Open();
        if (lost_) throw *lost_;
        return engine::ReadFileIfExists(TablePath(dataPath_, name));
    } catch (const engine::FileError& error) {
        // The bytes may well be sound, so they are left as they are; without them no command can be answered.
        TellUnreadable(error);
        throw;
    }
}

void TableStore::TellUnreadable(const engine::FileError& error) {
    TellClosing(error, {TextKeyOf(error), error.path, error.Cause(), true});
}

void TableStore::TellClosing(const engine::FileError& error, Loomkit::PlayerNotice notice) {
    // Once, since the game closes after the first.
    if (std::exchange(isUnreadableTold_, true)) return;
    if (!unreadable) unreadable.emplace(error);
    Loomkit::PlayerNotices::Instance().Tell(std::move(notice));
}

MData TableStore::LoadData(std::string_view name, bool isEncrypt) {
    const std::optional<std::string> content = ReadFile(name);
    const std::string path = TablePath(dataPath_, name);
    try {
        MData table = content ? DecodeTable(*content, isEncrypt, encryptKey_) : MData();
        table.name = name;
        return table;
    } catch (const engine::Error& error) {
        throw engine::DamagedFile(path,
                                  fmt::format("{} is damaged or was saved with another key: {}", path, error.what()));
    }
}

bool TableStore::IsEncrypted(std::string_view name) {
    return name == TABLE_SYS || StaticM(TABLE_SYS).record().Has(name);
}

void TableStore::StartSavePass() {
    SaveWriter::Texts texts;
    for (const std::string& name : saveDataList_) texts[name] = StaticM(name).ToJson();
    if (!texts.empty()) Submit(std::move(texts));
}

void TableStore::SaveData(const MData& hashtable, const std::string& name) {
    Submit({{name, hashtable.ToJson()}});
    WaitForSaves();
}

void TableStore::Submit(SaveWriter::Texts texts) {
    const MData& list = StaticM(TABLE_SYS);
    for (const auto& [name, text] : texts) list.record().Set(name, 0);
    list.record().Set(TABLE_SYS, 0);
    texts[list.name] = list.ToJson();
    writer_->Submit(std::move(texts));
}

void TableStore::WaitForSaves() {
    if (writer_) writer_->WaitUntilIdle();
}

namespace {

/// Beside a table's own rows, the rows that hold the ids that it issues.
constexpr struct { std::string_view issuer, table, field; } kIdReferences[] = {{"goods", "goods_attribute", "gid"}};

/// The highest id that the table holds in that member, in its record or its rows; 0 when none does.
int HighestId(std::string_view table, std::string_view field) {
    const MData& rows = M(table);
    int highest = rows.record().IntOrZero(field);
    for (const Row& row : rows) highest = std::max(highest, row.IntOrZero(field));
    return highest;
}

}  // namespace

int GetAutoId(std::string_view name) {
    MData& autoId = M("autoId");
    const Row& lastIds = autoId.record();
    // Whatever the count says, as after an older copy of it was put back, no row holds the new id yet.
    int last = std::max(lastIds.IntOrZero(name), HighestId(name, "id"));
    for (const auto& [issuer, table, field] : kIdReferences) {
        if (issuer == name) last = std::max(last, HighestId(table, field));
    }
    lastIds.Set(name, last + 1);
    autoId.Save();
    return last + 1;
}

}  // namespace nightreap::localserver
