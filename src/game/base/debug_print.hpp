#pragma once

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The game's log. Ordinary messages can be switched off; errors are always written. A `contex` node is named in
/// the line.
class DebugPrint : public engine::Single<DebugPrint> {
public:
    static constexpr std::string_view KTag = "DebugPrintTag";

    static void Log(std::string_view msg, Ref<Node> contex = {});
    static void LogWarning(std::string_view msg, Ref<Node> contex = {});
    static void LogError(std::string_view msg, Ref<Node> contex = {});
    static void LogException(const std::exception& exp, Ref<Node> contex = {});
    static void Print(engine::LogLevel logType, std::string_view msg, Ref<Node> contex = {});

    bool EnableLog = true;
};

}  // namespace nightreap
