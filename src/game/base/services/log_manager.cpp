/*
 * Listens to the engine's log and appends error messages to a text file. `Start` prepares the
 * file, subscribes `Hear`, then sets the switches; `Hear` passes each message on to `LogHandler`,
 * which drops all but errors.
 */
#include "game/base/services/log_manager.hpp"

#include "engine/io/files.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/services/extend_file_path.hpp"

namespace QelGameBase::SDK {

using engine::LogLevel;

void LogManager::Start(bool enabledLogs, bool enableWarning) {
    listener_.reset();
    file_ = ExtendFilePath::GetFilePath("OutLog.txt");
    engine::CreateFolder(ExtendFilePath::GetFilePath());
    // Appending nothing creates the file or fails here, before the new listener and the switches
    // are set.
    engine::AppendToFile(file_, "");
    listener_.emplace(std::bind_front(&LogManager::Hear, this));
    engine::SetPrintedLogLevel(enabledLogs ? LogLevel::Info : LogLevel::Error);
    // Debug prints need both flags.
    nightreap::DebugPrint::Instance().EnableLog = enabledLogs && enableWarning;
}

void LogManager::Hear(LogLevel level, std::string_view, std::string_view message) const {
    // The engine keeps no stack traces.
    LogHandler(message, "", level);
}

void LogManager::LogHandler(std::string_view logString, std::string_view stackTrace, LogLevel type) const {
    if (type == LogLevel::Error) engine::AppendToFile(file_, fmt::format("{}\n{}\n", logString, stackTrace));
}

}  // namespace QelGameBase::SDK
