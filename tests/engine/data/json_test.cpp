/*
 * Checks that JSON survives parsing and writing, that copies and clones differ in what they share,
 * and that bad text is refused with its source named.
 */
#include "engine/data/json.hpp"

#include <gmock/gmock.h>

#include "engine/core/error.hpp"

namespace engine {
namespace {

TEST(Json, KeepsMemberOrderAndKindsThroughARoundTrip) {
    const std::string text = R"({"z":1,"a":"1","none":null,"big":5000000000,"list":[0.35,true,{}],"text":"枪\"\n"})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Write(), text);
    EXPECT_EQ(Json::Parse(json.WriteIndented()), json);

    EXPECT_NE(json["z"], json["a"]);
    // A number and a string stay different values, though a string of digits can be read as a
    // number.
    EXPECT_EQ(json["a"].ToInt(), 1);
    EXPECT_TRUE(json.Has("none") && !json.Has("absent"));
    // Five billion does not fit in 32 bits, and the list's last index is 2.
    EXPECT_THROW(json["big"].ToInt(), Error);
    EXPECT_THROW(json["list"][3], Error);
    EXPECT_THAT([&] { json["absent"]; }, testing::ThrowsMessage<Error>(testing::HasSubstr("absent")));
}

TEST(Json, CopiesShareTheirContainersAndClonesDoNot) {
    const Json row = Json::Object({{"id", 1}, {"num", 2}});
    const Json table = Json::Array({row}), clone = table.Clone();
    // The row inside the table is the same object, so the table shows the change. The float is
    // written as the short 0.1, not with the digits of its widening to double.
    row.Set("id", 0.1f);
    EXPECT_EQ(table.Write(), R"([{"id":0.1,"num":2}])");
    EXPECT_EQ(clone.Write(), R"([{"id":1,"num":2}])");
}

TEST(Json, BadTextIsAnErrorThatNamesItsSource) {
    // The brackets balance, so it is the depth that must be refused, by an error and not by
    // running out of stack.
    const std::string absurd = std::string(100'000, '[') + std::string(100'000, ']');
    using namespace std::string_literals;
    // The s suffix keeps the text behind a zero byte. Without it the string would end there and
    // "{}" would pass as valid.
    const std::vector<std::string> texts = {
        "", "{\"a\":", "[1,]x", "\"\xff\"", "1e999", absurd, "{}\0junk"s, "{}\0"s, "[1\0]"s, "\0{}"s,
    };
    for (const std::string& text : texts) {
        EXPECT_THAT([&] { Json::Parse(text, "shop.json"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("shop.json")))
            << text.substr(0, 10);
    }
}

}  // namespace
}  // namespace engine
