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
#include "localserver/tables/game_tables.hpp"
#include "localserver/tables/save_writer.hpp"
#include "localserver/tables/saved_values.hpp"
#include "localserver/tables/survivor_set_aside.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {
namespace {

constexpr std::string_view kKeySetting = "table_key";
constexpr size_t kKeyLength = 8;

bool unsavedAtQuit = false;
std::optional<engine::FileError> unreadable;

/// The box of a pass that failed, by what failed.
std::string FailedPassTextKeyOf(engine::FileError::Kind kind) {
    using Kind = engine::FileError::Kind;
    if (kind == Kind::LinkToNothing) return "SAVE_FAILED_LINK";
    return Loomkit::SaveFailureTextKey("SAVE_FAILED", kind);
}

/// The box's text by what failed: reading a file, or making the folder ready when the writer starts.
std::string TextKeyOf(const engine::FileError& error) {
    using Kind = engine::FileError::Kind;
    if (error.operation == engine::FileError::Operation::Change) {
        return Loomkit::SaveFailureTextKey("SAVE_NOT_OPENED", error.kind);
    }
    switch (error.kind) {
        case Kind::NoPermission: return "SAVE_UNREADABLE_NO_PERMISSION";
        case Kind::FolderInPlace: return "SAVE_UNREADABLE_FOLDER";
        case Kind::LinkToNothing: return "SAVE_UNREADABLE_LINK";
        case Kind::Missing: return "SAVE_UNREADABLE_GONE";
        default: return "SAVE_UNREADABLE";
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
    if (!writer_) Start();
    if (!isEveryTableRead_) ReadEveryTable();
}

void TableStore::Start() {
    // The game closes after the box of the first failure, and a second try could change what that box said.
    if (openFailure_) throw *openFailure_;
    try {
        dataPath_ = Loomkit::DBManager::Instance().DBFolder();
        if (dataPath_.empty()) throw engine::Error("The local data store has not been started");
        encryptKey_ = ReadKey();
        // A pass that a kill cut short may still bring the player's file back.
        auto writer = std::make_unique<SaveWriter>(dataPath_, encryptKey_);
        SetAsideLostSurvivor();
        if (std::optional<engine::FileError> lost = LostTable()) lost_.emplace(std::move(*lost));
        writer_ = std::move(writer);
    } catch (const engine::FileError& failure) {
        openFailure_.emplace(failure);
        throw;
    }
    engine::Loop::At(engine::Phase::AfterSteps).Add(this, &TableStore::TellFailure);
}

void TableStore::ReadEveryTable() {
    // Marked first, since each read opens the store.
    isEveryTableRead_ = true;
    try {
        for (const std::string& name : TablesIn(dataPath_, StaticM(TABLE_SYS))) StaticM(name);
    } catch (...) {
        // Nothing is played on a save read in part: the next command reads them all again.
        Forget();
        throw;
    }
}

engine::DamagedFile TableStore::Unusable(std::string_view name, std::string_view why) const {
    std::string path = TablePath(dataPath_, name);
    return {path, fmt::format("{} holds what the game cannot use: {}", path, why)};
}

void TableStore::Forget() {
    dbCacheDic_.clear();
    isEveryTableRead_ = false;
}

std::optional<engine::FileError> TableStore::LostTable() const {
    if (!HoldsAPlayer(dataPath_, encryptKey_)) return std::nullopt;
    const auto gone = [&](std::string_view name) {
        return engine::FileError("read", TablePath(dataPath_, name), ENOENT, engine::FileError::Operation::Read);
    };
    try {
        const std::optional<MData> list = ReadList(dataPath_, encryptKey_);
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
    SurvivorSetAside setAside(dataPath_, encryptKey_);
    try {
        setAside.Run();
    } catch (const engine::FileError& failure) {
        if (const std::optional<std::string>& aside = setAside.PartMovedTo()) {
            TellClosing(failure,
                        {Loomkit::TextKeyByKind("SAVE_PART_SET_ASIDE", failure.kind), *aside, failure.Cause(), true});
        }
        throw;
    }
    setAside.TellUntilRead();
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
    std::optional<MData> table;
    try {
        Open();
        if (lost_) throw *lost_;
        if (const auto handed = handedOver_.find(name); handed != handedOver_.end()) {
            table = DecodeTable(handed->second, false, encryptKey_);
        } else {
            table = ReadTable(dataPath_, name, isEncrypt, encryptKey_);
        }
    } catch (const engine::FileError& error) {
        // The bytes may well be sound, so they are left as they are; without them no command can be answered.
        TellUnreadable(error);
        throw;
    }
    if (!table) table.emplace();
    if (const GameTable* kinds = GameTableNamed(name)) {
        try {
            CheckValues(*kinds, *table);
        } catch (const engine::Error& misfit) {
            throw Unusable(name, misfit.what());
        }
    }
    table->name = name;
    table->record().ReadFrom(name);
    for (const Row& row : *table) row.ReadFrom(name);
    return std::move(*table);
}

bool TableStore::IsEncrypted(std::string_view name) {
    // The list itself is read before there is one to ask.
    static const MData noList;
    return localserver::IsEncrypted(name, name == TABLE_SYS ? noList : StaticM(TABLE_SYS));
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
    for (const auto& [name, text] : texts) handedOver_[name] = text;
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
