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

MData TableStore::LoadData(std::string_view name, bool isEncrypt) {
    Open();
    const std::string path = TablePath(dataPath_, name);
    const std::optional<std::string> content = engine::ReadFileIfExists(path);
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
