#include "engine/core/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/single.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

/// Only "1" asks for the ordinary lines: "0" or an empty value is as good as none.
LogLevel PrintedByDefault() {
    const char* verbose = std::getenv("NIGHTREAP_VERBOSE");
    return verbose && std::string_view(verbose) == "1" ? LogLevel::Info : LogLevel::Warning;
}

struct Logger {
    std::recursive_mutex mutex;
    std::vector<const LogListener::Function*> listeners;
    LogLevel printed = PrintedByDefault();
    bool telling = false;
};

// Outlives the single instances, which log while they are destroyed.
Logger& TheLogger() {
    static Logger logger;
    return logger;
}

/// Messages quote replies, files and names from outside. Each is quoted at its own place, so that what follows it is
/// kept; a line that holds several is bounded here.
constexpr int kLongestLine = 4 * kLongestQuote;

struct LoggedOnce : Single<LoggedOnce> {
    std::set<std::string, std::less<>> messages;
};

}  // namespace

void Log(LogLevel level, std::string_view tag, std::string_view rawMessage) {
    // Their bytes must not act on a terminal or split a line.
    const std::string message = Printable(Quoted(rawMessage, kLongestLine));
    Logger& logger = TheLogger();
    const std::lock_guard lock(logger.mutex);
    if (level >= logger.printed) {
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        const auto line = fmt::format("{}{}{}{}\n", kPrefixes[int(level)], tag, tag.empty() ? "" : ": ", message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // A listener that logs must not hear itself.
    if (std::exchange(logger.telling, true)) return;
    for (const auto* listener : std::vector(logger.listeners)) {
        try {
            (*listener)(level, tag, message);
        } catch (const std::exception& error) {
            Log(LogLevel::Error, {}, error.what());
        }
    }
    logger.telling = false;
}

void LogOnce(LogLevel level, std::string_view message) {
    auto& logged = LoggedOnce::Instance().messages;
    const std::string line = Quoted(message, kLongestLine);
    if (logged.contains(line)) return;
    logged.insert(line);
    Log(level, {}, line);
}

void SetPrintedLogLevel(LogLevel lowest) {
    const std::lock_guard lock(TheLogger().mutex);
    TheLogger().printed = lowest;
}

LogListener::LogListener(Function function) : function_(std::move(function)) {
    const std::lock_guard lock(TheLogger().mutex);
    TheLogger().listeners.push_back(&function_);
}

LogListener::~LogListener() {
    const std::lock_guard lock(TheLogger().mutex);
    std::erase(TheLogger().listeners, &function_);
}

}  // namespace engine
