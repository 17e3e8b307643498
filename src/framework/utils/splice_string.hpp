#pragma once

#include <string>
#include <string_view>

#include "engine/text/numbers.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Joins texts and integers in two reused builders, so that a join allocates only its result. A null text adds nothing.
class SpliceString final : public Singleton<SpliceString> {
public:
    SpliceString();

    static std::string Do(const auto&... pieces) { return Instance().Concat(pieces...); }
    /// The joined text as an integer; 0 when it is none.
    static int ToInt(const auto&... pieces) { return engine::TryParseInt(Instance().Concat(pieces...)).value_or(0); }

    /// The accumulator, for texts built in a loop. `Do` leaves it alone, and reading does not empty it.
    static void Clear() { Instance()._builder.clear(); }
    static void Append(const auto& arg) { Add(Instance()._builder, arg); }
    static void AppendLine(std::string_view arg = {}) { Instance()._builder.append(arg).push_back('\n'); }
    static std::string GetString() { return Instance()._builder; }

private:
    static void Add(std::string& builder, std::string_view text) { builder += text; }
    static void Add(std::string& builder, const char* text) { builder += text ? text : ""; }
    static void Add(std::string& builder, int number) { builder += std::to_string(number); }

    const std::string& Concat(const auto&... pieces) {
        _builderConcat.clear();
        (Add(_builderConcat, pieces), ...);
        return _builderConcat;
    }

    std::string _builder;
    std::string _builderConcat;
};

inline SpliceString::SpliceString() {
    _builder.reserve(1024);
    _builderConcat.reserve(128);
}

}  // namespace Loomkit
