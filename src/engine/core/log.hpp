#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Tells the listeners, and writes the line to standard error: an ordinary one only with NIGHTREAP_VERBOSE=1, unless
/// `SetPrintedLogLevel` says otherwise. Both get the message as `Printable` makes it. Safe on any thread.
void Log(LogLevel level, std::string_view tag, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For faults that would repeat every frame, such as a missing sprite.
void LogOnce(LogLevel level, std::string_view message);

/// Lines below this level reach the listeners but not standard error.
void SetPrintedLogLevel(LogLevel lowest);

/// Hears every line for as long as it lives, on the thread that logs.
class LogListener {
public:
    using Function = std::function<void(LogLevel level, std::string_view tag, std::string_view message)>;

    explicit LogListener(Function function);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Function function_;
};

}  // namespace engine
