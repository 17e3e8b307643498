/*
 * Checks the login record's form: a size, then the message.
 */
#include "app/login/serializer.hpp"

#include "app/login/login_check.hpp"

namespace Tolvane {
namespace {

using Msg::Login::CS1000_LoginCheck;

TEST(Serializer, WritesASizeAndTheMessageAndRefusesACutRecord) {
    EXPECT_EQ(Serializer::Serialize(CS1000_LoginCheck{}), std::string(1, '\0'));
    const std::string record = Serializer::Serialize(CS1000_LoginCheck{"xyz"});
    EXPECT_EQ(record, "\x05\x0a\x03xyz");
    EXPECT_EQ(Serializer::Deserialize<CS1000_LoginCheck>(record + "more").Token, "xyz");
    // Size 5 leads a five-byte message; four bytes of the record hold only three of them, so
    // reading must throw.
    EXPECT_ANY_THROW(Serializer::Deserialize<CS1000_LoginCheck>(record.substr(0, 4)));
}

}  // namespace
}  // namespace Tolvane
