/*
 * Builds log lines and sends them to the engine's log under one tag. Messages and warnings check
 * the switch first, while errors and exceptions go straight to `Print`.
 */
#include "game/base/debug_print.hpp"

#include "engine/scene/node.hpp"

namespace nightreap {

void DebugPrint::Log(std::string_view msg, Ref<Node> contex) {
    if (Instance().EnableLog) Print(engine::LogLevel::Info, msg, contex);
}

void DebugPrint::LogWarning(std::string_view msg, Ref<Node> contex) {
    if (Instance().EnableLog) Print(engine::LogLevel::Warning, msg, contex);
}

void DebugPrint::LogError(std::string_view msg, Ref<Node> contex) { Print(engine::LogLevel::Error, msg, contex); }

void DebugPrint::LogException(const std::exception& exp, Ref<Node> contex) { LogError(exp.what(), contex); }

// Doesn't look at `EnableLog`, so a direct call is written at any level.
void DebugPrint::Print(engine::LogLevel logType, std::string_view msg, Ref<Node> contex) {
    engine::Log(logType, KTag, contex ? fmt::format("{} (at {})", msg, contex->Path()) : std::string(msg));
}

}  // namespace nightreap
