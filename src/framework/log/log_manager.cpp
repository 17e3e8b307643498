/*
 * Appends the engine's log lines to a text file named after the day on which it was opened.
 * `Start` opens the file, sets the switches and then registers `Write` as a listener. The path is
 * shared by whichever threads log, so it is read and changed under the mutex, and an empty path
 * turns `Write` into a no-op.
 */
#include "framework/log/log_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "framework/assets/extend_file_path.hpp"

namespace Loomkit {
namespace {

std::string DateText(const engine::DateTime& now) {
    return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

}  // namespace

// The file comes first because opening it may throw. `enabled` has to be set before the move,
// which gives the pointer away.
void LogManager::Start(Shared<LogWriter> logger, bool enableWarning, bool enabledLogs) {
    OpenFile();
    logger->enabled = enabledLogs;
    DebugPrint::Instance().Logger = std::move(logger);
    DebugPrint::Instance().EnableLog = enableWarning && enabledLogs;
    listeners_.emplace_back(std::bind_front(&LogManager::Write, this));
}

// The listener stays registered; clearing the path is what ends the writing.
void LogManager::Stop() {
    const std::lock_guard lock(fileMutex_);
    file_.clear();
}

void LogManager::OpenFile() {
    const std::lock_guard lock(fileMutex_);
    if (!file_.empty()) return;
    const std::string folder = ExtendFilePath::GetFilePath("Log");
    const std::string file = fmt::format("{}/{}.txt", folder, DateText(engine::WallClock::Now()));
    engine::CreateFolder(folder);
    // Appending nothing creates the file and proves that it can be written. If this throws,
    // `file_` stays empty and so counts as closed.
    engine::AppendToFile(file, "");
    file_ = file;
}

void LogManager::Write(engine::LogLevel level, std::string_view tag, std::string_view message) {
    if (level != engine::LogLevel::Error && !print_.EnableLog) return;
    const std::lock_guard lock(fileMutex_);
    if (file_.empty()) return;
    const engine::DateTime now = engine::WallClock::Now();
    try {
        // The second line is for a stack trace, which the engine does not keep.
        engine::AppendToFile(file_, fmt::format("{} {:02}:{:02}:{:02} {}{}{}\n\n", DateText(now), now.hour, now.minute,
                                                now.second, tag, tag.empty() ? "" : ": ", message));
    } catch (const Error&) {
        // Logging this failure would only come back here; the line itself has reached standard error.
    }
}

}  // namespace Loomkit
