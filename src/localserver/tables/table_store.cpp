#include "localserver/tables/table_store.hpp"

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/resources.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/store/db_manager.hpp"
#include "localserver/tables/save_writer.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {
namespace {

constexpr std::string_view kKeySetting = "table_key";
constexpr size_t kKeyLength = 8;

bool unsavedAtQuit = false;
std::optional<engine::FileError> unreadable;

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
    if (writer_) return;
    dataPath_ = Loomkit::DBManager::Instance().DBFolder();
    if (dataPath_.empty()) throw engine::Error("The local data store has not been started");
    encryptKey_ = ReadKey();
    writer_ = std::make_unique<SaveWriter>(dataPath_, encryptKey_);
    engine::Loop::At(engine::Phase::AfterSteps).Add(this, &TableStore::TellFailure);
}

void TableStore::TellFailure() {
    const std::optional<SaveWriter::Failure> failure = writer_->TakeUntoldFailure();
    if (!failure) return;
    Loomkit::PlayerNotices::Instance().Tell(
        {Loomkit::TextKeyByKind("SAVE_FAILED", failure->kind), failure->path, failure->reason});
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
        return engine::ReadFileIfExists(TablePath(dataPath_, name));
    } catch (const engine::FileError& error) {
        // The bytes may well be sound, so they are left as they are; without them no command can be answered.
        TellUnreadable(error);
        throw;
    }
}

void TableStore::TellUnreadable(const engine::FileError& error) {
    // Once, since the game closes after the first.
    if (std::exchange(isUnreadableTold_, true)) return;
    if (!unreadable) unreadable.emplace(error);
    Loomkit::PlayerNotices::Instance().Tell({TextKeyOf(error), error.path, error.Cause(), true});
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

int GetAutoId(std::string_view name) {
    MData& autoId = M("autoId");
    const Row& lastIds = autoId.record();
    if (!lastIds.Has(name)) lastIds.Set(name, 0);
    lastIds.Add(name, 1);
    autoId.Save();
    return lastIds.Int(name);
}

}  // namespace nightreap::localserver
