#pragma once

#include <string>
#include <string_view>

namespace Msg::Login {

/// The Protocol Buffers message that carries a login token.
struct CS1000_LoginCheck {
    static constexpr int TokenFieldNumber = 1;

    std::string Token;

    static CS1000_LoginCheck Parser(std::string_view bytes);

    void WriteTo(std::string& output) const;
    int CalculateSize() const;
    /// A token that the bytes do not hold stays as it is.
    void MergeFrom(std::string_view input);

    void Describe(auto& field) { field(TokenFieldNumber, "token", Token); }
};

}  // namespace Msg::Login
