/*
 * Turns the login message into Protocol Buffers bytes and back through the engine's encoder, which
 * learns the fields from the message's `Describe`. `Parser` merges into a new message, so a token
 * absent from the bytes comes out empty.
 */
#include "app/login/login_check.hpp"

#include "engine/data/proto.hpp"

namespace Msg::Login {

CS1000_LoginCheck CS1000_LoginCheck::Parser(std::string_view bytes) {
    CS1000_LoginCheck message;
    message.MergeFrom(bytes);
    return message;
}

void CS1000_LoginCheck::WriteTo(std::string& output) const { output += engine::proto::Encode(*this); }
// Encodes the whole message just to count it, which keeps the size equal to what `WriteTo`
// appends; the record's size prefix depends on that.
int CS1000_LoginCheck::CalculateSize() const { return static_cast<int>(engine::proto::Encode(*this).size()); }

void CS1000_LoginCheck::MergeFrom(std::string_view input) {
    engine::proto::DecodeInto(input, "CS1000_LoginCheck", this, engine::proto::kTypeOf<CS1000_LoginCheck>);
}

}  // namespace Msg::Login
