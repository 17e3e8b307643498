#include "localserver/tables/save_writer.hpp"

#include <set>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "localserver/tables/game_tables.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {
namespace {

constexpr std::string_view kNextSuffix = ".next";
constexpr const char* kMarker = "save.complete";

/// A file that a pass makes in the folder itself: a table's next text, or what a kill left half written of it or of
/// the marker. Other names are the player's, even where they end the same way.
bool IsPassFile(std::string_view file, const MData& list) {
    if (file == std::string(kMarker) + std::string(engine::kUnfinishedSuffix)) return true;
    if (file.ends_with(engine::kUnfinishedSuffix)) file.remove_suffix(engine::kUnfinishedSuffix.size());
    if (!file.ends_with(kNextSuffix)) return false;
    file.remove_suffix(kNextSuffix.size());
    return TableOfFile(file, list).has_value();
}

/// Moves the texts of `newer` over those of `older`.
void Overlay(SaveWriter::Texts& older, SaveWriter::Texts& newer) {
    for (auto& [name, text] : newer) older[name] = std::move(text);
    newer.clear();
}

/// Where a pass writes a table's next text: beside the file that it replaces, which for a link is the link's target.
std::string NextPathOf(const std::string& table) { return engine::LinkTarget(table).append(kNextSuffix); }

/// The files that a pass may have left beside a table's target, when the table is a link.
std::vector<std::string> BesideTargetOf(const std::string& table) {
    std::string next;
    try {
        next = NextPathOf(table);
    } catch (const engine::FileError&) {
        // A link that loops leads to no file, so no pass wrote beside one.
        return {};
    }
    if (next == table + std::string(kNextSuffix)) return {};
    return {next, next + std::string(engine::kUnfinishedSuffix)};
}

/// The table's own file rather than the one that stands in for it while it is written.
std::string SavedFileOf(std::string path) {
    for (const std::string_view suffix : {engine::kUnfinishedSuffix, kNextSuffix}) {
        if (path.ends_with(suffix)) path.resize(path.size() - suffix.size());
    }
    return path;
}

}  // namespace

SaveWriter::SaveWriter(std::string folder, std::string key) : folder_(std::move(folder)), key_(std::move(key)) {
    SettleFolder();
    thread_ = std::thread(&SaveWriter::Run, this);
}

SaveWriter::~SaveWriter() {
    if (thread_.joinable()) Finish();
}

bool SaveWriter::Finish() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    return !lastPassFailed_;
}

void SaveWriter::Submit(Texts texts) {
    {
        const std::lock_guard lock(mutex_);
        Overlay(queued_, texts);
    }
    changed_.notify_all();
}

void SaveWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty() && !writing_; });
}

std::optional<SaveWriter::Failure> SaveWriter::TakeUntoldFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(untold_, std::nullopt);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) break;
        Overlay(unwritten_, queued_);
        writing_ = true;
        lock.unlock();
        TryPass();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    // No later pass will come, and the disk may have room again by now.
    if (lastPassFailed_) TryPass();
}

void SaveWriter::TryPass() {
    try {
        if (lastPassFailed_) SettleFolder();
        WritePass();
        if (std::exchange(lastPassFailed_, false)) {
            const std::lock_guard lock(mutex_);
            untold_.reset();
        }
    } catch (const engine::FileError& error) {
        engine::LogError("The game could not be saved: {}", error.what());
        Fail({SavedFileOf(error.path), error.kind, std::generic_category().message(error.errorNumber)});
    } catch (const std::exception& error) {
        engine::LogError("The game could not be saved: {}", error.what());
        Fail({folder_, engine::FileError::Kind::Other, error.what()});
    }
}

void SaveWriter::Fail(Failure failure) {
    // The pass may have reached its marker, so it is no longer known which text these files hold.
    for (const auto& [name, text] : unwritten_) onDisk_.erase(name);
    if (!std::exchange(lastPassFailed_, true)) {
        const std::lock_guard lock(mutex_);
        untold_ = failure;
    }
    lastFailure_ = std::move(failure);
}

void SaveWriter::WritePass() {
    std::erase_if(unwritten_, [this](const auto& table) {
        const auto written = onDisk_.find(table.first);
        return written != onDisk_.end() && written->second == table.second;
    });
    if (unwritten_.empty()) return;

    // Its next text would lie beside a file that is gone, as while a sync tool replaces it, and a later start would
    // take it for a pass cut short: the other tables would hold the command and this one not. So nothing is written
    // until the link leads somewhere again.
    for (const auto& [name, text] : unwritten_) engine::RefuseLinkToNothing(TablePath(folder_, name));
    // Nor when a table could not take its next text, which would leave the pass to be finished at every start.
    for (const auto& [name, text] : unwritten_)
        engine::RefuseUnreplaceable(engine::LinkTarget(TablePath(folder_, name)));
    for (const auto& [name, text] : unwritten_) {
        const std::string table = TablePath(folder_, name);
        engine::WriteFileLike(NextPathOf(table), Encrypt(text, key_), table);
    }
    engine::WriteFile(folder_ + kMarker, "");
    SettleFolder();
    Overlay(onDisk_, unwritten_);
}

void SaveWriter::SettleFolder() const {
    const bool complete = engine::FileExists(folder_ + kMarker);
    MData list;
    try {
        list = ListedIn(folder_, key_);
    } catch (const engine::FileError&) {
        // Told when the tables are read.
    }
    std::set<std::string> passFiles;
    // By name, since a link whose file went away while the pass ran still has its next text beside where it leads.
    for (const std::string& file : engine::ListNames(folder_)) {
        const std::string path = folder_ + file;
        if (IsPassFile(file, list)) passFiles.insert(path);
        // Beside what another link leads to lie the player's own files.
        if (!TableOfFile(file, list)) continue;
        for (const std::string& beside : BesideTargetOf(path)) {
            if (engine::FileExists(beside)) passFiles.insert(beside);
        }
    }
    const auto tableOf = [](const std::string& next) { return next.substr(0, next.size() - kNextSuffix.size()); };
    if (complete) {
        // A pass is finished whole or not at all.
        for (const std::string& path : passFiles) {
            if (path.ends_with(kNextSuffix)) engine::RefuseUnreplaceable(tableOf(path));
        }
    }
    for (const std::string& path : passFiles) {
        // A target in the folder itself is found twice, under two spellings. A folder in the way is left for the pass
        // that writes there to tell.
        if (!engine::FileExists(path)) continue;
        if (complete && path.ends_with(kNextSuffix)) {
            engine::MoveFile(path, tableOf(path));
        } else {
            engine::DeleteFile(path);
        }
    }
    if (complete) engine::DeleteFile(folder_ + kMarker);
}

}  // namespace nightreap::localserver
