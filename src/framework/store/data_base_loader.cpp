#include "framework/store/data_base_loader.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/io/file_error.hpp"
#include "engine/io/files.hpp"
#include "framework/log/debug_print.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/store/db_manager.hpp"

namespace Loomkit {
namespace {

/// The records whose last save failed, in the order they failed. Outside the records, so that it outlives them for
/// the program's exit code.
std::vector<FailedSave> failedSaves;
/// The first failure closes the game; the others need no box of their own.
bool isClosingTold = false;

auto IsOf(const std::string& path) {
    return [&path](const FailedSave& failed) { return failed.path == path; };
}

/// The system's words for a file's failure, or the whole message of another.
std::string ReasonOf(const Error& error) {
    const auto* fileError = dynamic_cast<const engine::FileError*>(&error);
    return fileError ? fileError->Cause() : error.what();
}

}  // namespace

std::optional<FailedSave> DataBaseFile::TakeFailedSave() {
    isClosingTold = false;
    if (failedSaves.empty()) return std::nullopt;
    FailedSave first = std::move(failedSaves.front());
    failedSaves.clear();
    return first;
}

void DataBaseFile::Load(const std::string& fileName, const std::function<void(std::string_view)>& decode) {
    if (std::exchange(_isLoaded, true)) return;
    DBManager& folders = DBManager::Instance();
    // Without its folders the file would land wherever the game was started.
    if (folders.DBFolder().empty()) folders.Start();
    _filePath = folders.DBFolder() + fileName;
    _cachePath = folders.DBCacheFolder() + fileName;
    ClearUnfinished();
    std::optional<std::string> bytes;
    try {
        bytes = engine::ReadFileIfExists(_filePath);
    } catch (const Error& error) {
        // The bytes may well be sound, so they are neither set aside nor replaced.
        _mayReplaceFile = false;
        DebugPrint::LogError(fmt::format("Load DB <{0}> Error : {1}. It will not be saved", _filePath, error.what()));
        const auto* fileError = dynamic_cast<const engine::FileError*>(&error);
        const bool isLink = fileError && fileError->kind == engine::FileError::Kind::LinkToNothing;
        Tell(isLink ? "RECORD_UNREADABLE_LINK" : "RECORD_UNREADABLE", error);
        return;
    }
    if (!bytes) return;
    try {
        decode(*bytes);
    } catch (const Error& error) {
        SetAside(fmt::format("Load DB <{0}> Error : {1}", _filePath, error.what()));
    }
}

void DataBaseFile::ClearUnfinished() const {
    // What a killed save was still writing; nothing reads it.
    for (const std::string& path : {_filePath, _cachePath}) {
        try {
            engine::DeleteFile(engine::UnfinishedPathOf(path));
        } catch (const Error& error) {
            DebugPrint::LogError(error.what());
        }
    }
}

void DataBaseFile::SetAside(const std::string& damage) {
    // The fresh record takes the file's place at its first save, so the player's bytes must go somewhere first.
    try {
        DebugPrint::LogError(fmt::format("{}. The file was moved to {}", damage, engine::SetFileAside(_filePath)));
    } catch (const Error& error) {
        _mayReplaceFile = false;
        DebugPrint::LogError(fmt::format("{}. It will not be saved. {}", damage, error.what()));
        Tell("RECORD_NOT_SET_ASIDE", error);
    }
}

void DataBaseFile::Tell(const std::string& textKey, const Error& error) const {
    PlayerNotices::Instance().Tell({textKey, _filePath, ReasonOf(error)});
}

void DataBaseFile::Fail(const Error& error, const std::string& refused) const {
    // Kept for the program's exit, which tells it where no box can be shown, as at quit.
    if (std::ranges::none_of(failedSaves, IsOf(_filePath))) failedSaves.push_back({_filePath, ReasonOf(error)});
    if (std::exchange(isClosingTold, true)) return;
    const auto* fileError = dynamic_cast<const engine::FileError*>(&error);
    PlayerNotices::Instance().Tell(
        {SaveFailureTextKey("RECORD_NOT_SAVED", fileError ? fileError->kind : engine::FileError::Kind::Other), refused,
         ReasonOf(error), true});
}

void DataBaseFile::Save(std::string_view bytes) const {
    if (!_mayReplaceFile) return;
    try {
        if (!_isLoaded) throw Error("the record has no file yet");
        engine::WriteFile(_cachePath, bytes);
        engine::CopyFile(_cachePath, _filePath);
        std::erase_if(failedSaves, IsOf(_filePath));
    } catch (const Error& error) {
        DebugPrint::LogError(fmt::format("Save DB <{0}> Error : {1}", _filePath, error.what()));
        // The file named by the failure is the one that refused: the copy in the game's own folder, the player's file,
        // or of a link the one that it leads to, whose folder the player can put right.
        const auto* fileError = dynamic_cast<const engine::FileError*>(&error);
        Fail(error, fileError ? fileError->path : _filePath);
    }
}

}  // namespace Loomkit
