#pragma once

#include <list>
#include <mutex>

#include "framework/log/debug_print.hpp"

namespace Loomkit {

/// Copies the engine's log into a daily file in the player's "Log" folder, and sets the framework log's switches.
class LogManager final : public Singleton<LogManager> {
public:
    /// Throws, with no switch changed, when the file cannot be opened.
    void Start(Shared<LogWriter> logger, bool enableWarning, bool enabledLogs);
    void Stop();

private:
    void OpenFile();
    void Write(engine::LogLevel level, std::string_view tag, std::string_view message);

    // Made first, so that it outlives the listeners.
    const DebugPrint& print_ = DebugPrint::Instance();
    /// Any thread may log.
    std::mutex fileMutex_;
    /// Empty while no file is open.
    std::string file_;
    std::list<engine::LogListener> listeners_;
};

}  // namespace Loomkit
