#pragma once

#include <optional>

#include "engine/core/log.hpp"
#include "game/base/runtime/sdk.hpp"

namespace QelGameBase::SDK {

/// Appends every logged error to "OutLog.txt" in the player's folder, and sets the log's switches.
class LogManager final : public Singleton<LogManager> {
public:
    /// Throws, with no switch changed, when the file cannot be written.
    void Start(bool enabledLogs, bool enableWarning);
    void LogHandler(std::string_view logString, std::string_view stackTrace, engine::LogLevel type) const;

private:
    void Hear(engine::LogLevel level, std::string_view tag, std::string_view message) const;

    std::string file_;
    std::optional<engine::LogListener> listener_;
};

}  // namespace QelGameBase::SDK
