/*
 * Filters and formats the framework's log lines before a replaceable writer gets them. The
 * coloured overloads of `Log` wrap the message and call the next plainer one, so the switch for
 * ordinary messages is tested in one place, while errors and exceptions go straight to `Print`.
 */
#include "framework/log/debug_print.hpp"

#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"

namespace Loomkit {

using engine::LogLevel;

void DebugPrint::Log(std::string_view msg, Ref<Node> contex) {
    if (Instance().EnableLog) Print(LogLevel::Info, KTagLog, msg, contex);
}

// Alpha is dropped, since the tag carries six hex digits: red becomes "FF0000".
void DebugPrint::Log(std::string_view msg, Color color, Ref<Node> contex) {
    const engine::Color32 bytes = engine::Color32::From(color);
    Log(msg, fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b), contex);
}

// Any "#" is stripped first, so "#FF0000" and "FF0000" give the same tag.
void DebugPrint::Log(std::string_view msg, std::string_view color, Ref<Node> contex) {
    Log(fmt::format("<color=#{}>{}</color>", engine::Replace(color, "#", ""), msg), contex);
}

void DebugPrint::LogError(std::string_view msg, Ref<Node> contex) { Print(LogLevel::Error, KTagError, msg, contex); }

void DebugPrint::LogException(const std::exception& ex, std::string_view msg, Ref<Node> contex) {
    Print(LogLevel::Error, KTagException, std::string(msg) + ex.what(), contex);
}

// A disabled writer still receives errors. The local handle keeps the writer in use if `Logger` is
// replaced meanwhile.
void DebugPrint::Print(LogLevel logType, std::string_view kTag, std::string_view msg, Ref<Node> contex) {
    const Shared<LogWriter> logger = Instance().Logger;
    if (!logger->enabled && logType != LogLevel::Error) return;
    logger->Write(logType, kTag, contex ? fmt::format("{} ({})", msg, contex->Path()) : std::string(msg));
}

}  // namespace Loomkit
