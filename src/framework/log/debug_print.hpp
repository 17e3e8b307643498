#pragma once

#include <atomic>
#include <exception>

#include "engine/core/log.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Where the framework's log lines go: to the engine's log, unless overridden.
class LogWriter {
public:
    bool enabled = true;

    virtual ~LogWriter() = default;
    virtual void Write(engine::LogLevel level, std::string_view tag, std::string_view message) {
        engine::Log(level, tag, message);
    }
};

/// The framework's log: ordinary messages only while `EnableLog`, errors always. `contex` is the node a line is about.
class DebugPrint final : public Singleton<DebugPrint> {
public:
    static constexpr std::string_view KTagError = "LoomTagError";
    static constexpr std::string_view KTagLog = "LoomTagLog";
    static constexpr std::string_view KTagException = "LoomTagException";

    /// The log file's listener reads it on whichever thread logs.
    std::atomic<bool> EnableLog = false;
    Shared<LogWriter> Logger = Make<LogWriter>();

    static void Log(std::string_view msg, Ref<Node> contex = {});
    static void Log(std::string_view msg, Color color, Ref<Node> contex = {});
    static void Log(std::string_view msg, std::string_view color, Ref<Node> contex = {});
    static void LogError(std::string_view msg, Ref<Node> contex = {});
    static void LogException(const std::exception& ex, std::string_view msg = {}, Ref<Node> contex = {});

private:
    static void Print(engine::LogLevel logType, std::string_view kTag, std::string_view msg, Ref<Node> contex);
};

}  // namespace Loomkit
