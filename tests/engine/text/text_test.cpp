#include "engine/text/text.hpp"

#include <gmock/gmock.h>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"

namespace engine {
namespace {

TEST(Numbers, ConversionsAreDefinedForEveryValue) {
    EXPECT_EQ(ToInt(0.35f * 1000), 350);
    EXPECT_EQ(ToInt(-1.9), -1);
    for (const double wild : {double{NAN}, double{INFINITY}, 3e9, -3e9}) EXPECT_EQ(ToInt(wild), INT32_MIN);
    for (const auto& [half, even] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}})
        EXPECT_EQ(RoundToInt(half), even);
    EXPECT_THROW(Divide(1, 0), Error);
}

TEST(Numbers, PrintWithSevenDigitsAndParseStrictly) {
    for (const auto& [value, text] :
         {std::pair{0.15f * 100, "15"}, {1.0f / 3, "0.3333333"}, {1e7f, "1E+07"}, {-INFINITY, "-Infinity"}}) {
        EXPECT_EQ(ToText(value), text);
    }
    EXPECT_EQ(TryParseInt(" -12\r\n"), -12);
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
    EXPECT_EQ(Truncate("a枪😀", 3), "a枪");
    EXPECT_EQ(DecodeUtf8("a\xe6"), U"a\uFFFD");
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

}  // namespace
}  // namespace engine
