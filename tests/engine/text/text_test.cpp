/*
 * Pins down the number conversions and string helpers at their edges, where plain C++ would be
 * undefined or would depend on the platform. The cases call free functions and compare results.
 * Only the quoting test goes further and listens to the log to see how a line is cut.
 */
#include "engine/text/text.hpp"

#include <gmock/gmock.h>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/text/numbers.hpp"

namespace engine {
namespace {

TEST(Numbers, ConversionsAreDefinedForEveryValue) {
    // As a float the product rounds to exactly 350. Worked out in double it would be 349.99999,
    // and cutting off the fraction would give 349.
    EXPECT_EQ(ToInt(0.35f * 1000), 350);
    EXPECT_EQ(ToInt(-1.9), -1);
    // NaN and whatever lies beyond the range share one result, as a plain cast of them is
    // undefined.
    for (const double wild : {double{NAN}, double{INFINITY}, 3e9, -3e9}) EXPECT_EQ(ToInt(wild), INT32_MIN);
    for (const auto& [half, even] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}})
        EXPECT_EQ(RoundToInt(half), even);
    EXPECT_THROW(Divide(1, 0), Error);
}

TEST(Numbers, PrintWithSevenDigitsAndParseStrictly) {
    // 0.15f * 100 is the float just above 15, which seven digits show as 15.
    for (const auto& [value, text] :
         {std::pair{0.15f * 100, "15"}, {1.0f / 3, "0.3333333"}, {1e7f, "1E+07"}, {-INFINITY, "-Infinity"}}) {
        EXPECT_EQ(ToText(value), text);
    }
    EXPECT_EQ(TryParseInt(" -12\r\n"), -12);
    // 2147483648 is one more than an int32_t holds. Blanks are accepted around a number but not
    // within it.
    for (const char* bad : {"", "1.0", "1 2", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_FALSE(TryParseFloat("0,5"));
}

TEST(Numbers, ARewardStopsABalanceAtTheTopAndAtZero) {
    struct Case {
        int32_t held;
        int64_t amount;
        int32_t most;
        int32_t after;
    };
    constexpr int32_t kTop = INT32_MAX;
    // A sum is taken without overflow and then held between 0 and most. A balance that is already
    // outside is not pulled back: -5 less 1 stays -5, and 20 stays 20 under a limit of 12.
    for (const auto& [held, amount, most, after] : {Case{5, 3, kTop, 8},
                                                    {5, -9, kTop, 0},
                                                    {kTop - 1, kTop, kTop, kTop},
                                                    {0, INT32_MIN, kTop, 0},
                                                    {10, 5, 12, 12},
                                                    {-5, -1, kTop, -5},
                                                    {-5, 2, kTop, -3},
                                                    {20, 1, 12, 20}}) {
        EXPECT_EQ(AddToBalance(held, amount, most), after) << held << " + " << amount;
    }
}

TEST(Strings, LimitsCountUtf16UnitsAndCutNoCharacter) {
    EXPECT_EQ(TextLength("a枪😀"), 4);
    // The emoji takes two units, and only one is left after the first two characters, so it is
    // dropped whole.
    EXPECT_EQ(Truncate("a枪😀", 3), "a枪");
    EXPECT_EQ(DecodeUtf8("a\xe6"), U"a\uFFFD");
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
    // A carriage return with its line feed is one break, and a break at the very end starts no
    // further line.
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

TEST(Strings, AQuoteOfALongTextKeepsItsBeginningAndSaysHowLongItWas) {
    EXPECT_EQ(Quoted("a枪", 2), "a枪");
    // The limit counts UTF-16 units but the note counts bytes, here 1 + 3 + 4 = 8.
    EXPECT_EQ(Quoted("a枪😀", 3), "a枪... (8 bytes in all)");
    // A line that holds several texts from outside is bounded too, whoever forgot to quote them.
    std::string logged;
    const LogListener listener([&](LogLevel, std::string_view, std::string_view line) { logged = line; });
    // Two names make over six times the longest quote, well past the four at which a line is cut.
    const std::string name(3 * kLongestQuote, 'n');
    Log(LogLevel::Info, {}, fmt::format("{} and {}", name, name));
    EXPECT_EQ(logged, Quoted(name + " and " + name, 4 * kLongestQuote));
}

TEST(Strings, PrintableWritesOutWhatATerminalWouldActOn) {
    using namespace std::string_literals;
    // Bytes that are not valid UTF-8 are written out one by one, among them overlong forms and
    // encoded surrogates. The suffix s keeps the text after a zero byte, where a plain literal
    // would end.
    const std::pair<std::string, std::string> cases[] = {
        {"plain {\"a\":1}", "plain {\"a\":1}"},
        {"a枪😀 \xef\xbf\xbd", "a枪😀 \xef\xbf\xbd"},
        {"a\0b"s, "a\\x00b"},
        {"\x1b[2J\x1b]0;x\x07", "\\x1B[2J\\x1B]0;x\\x07"},
        {"one\r\ntwo\tthree", "one\\r\\ntwo\\tthree"},
        {"\x7f\xc2\x9b\xc2\xa0", "\\x7F\\xC2\\x9B\xc2\xa0"},
        {"\xff\xfe\xe6\x9e", "\\xFF\\xFE\\xE6\\x9E"},
        {"\xc0\xaf\xed\xa0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
        // What reorders the text or breaks its line, at both ends of each range; the neighbours stay.
        {"a\u202A\u202Eb", "a\\xE2\\x80\\xAA\\xE2\\x80\\xAEb"},
        {"a\u2066\u2069b", "a\\xE2\\x81\\xA6\\xE2\\x81\\xA9b"},
        {"a\u2028\u2029b", "a\\xE2\\x80\\xA8\\xE2\\x80\\xA9b"},
        {"a\u200E\u200F\u061Cb", "a\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9Cb"},
        {"\u200D\u2010\u061B\u061D", "\u200D\u2010\u061B\u061D"},
        {"\u2027\u2029\u202A\u202F\u2065\u206A", "\u2027\\xE2\\x80\\xA9\\xE2\\x80\\xAA\u202F\u2065\u206A"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown);
}

}  // namespace
}  // namespace engine
