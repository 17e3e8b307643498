/*
 * Runs texts through the word filter, first without a list and then with a small one written to a
 * file. Filter works on the filter's SourctText, so Filtered sets that first.
 */
#include "game/data/config/word_filter.hpp"

#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

namespace nightreap {

namespace {

std::string Filtered(std::string text) {
    WordFilter::Instance().SourctText = std::move(text);
    return WordFilter::Instance().Filter('*');
}

TEST(WordFilter, WithNoListEveryTextPasses) {
    WordFilter::Instance().LoadDictionary();
    EXPECT_EQ(Filtered("any \uFFFF text \U0001F9DF"), "any \uFFFF text \U0001F9DF");
}

TEST(WordFilter, MasksBannedWordsWithTheirSeparators) {
    WordFilter& filter = WordFilter::Instance();
    filter.DictionaryPath = support::TestFolder() + "/words.txt";
    // Besides words, the list holds a wide letter, an empty line, a Windows line ending and
    // U+FFFF, which must not become a banned word.
    engine::WriteFile(filter.DictionaryPath, "RＯT\n\nq\r\nrot\n僵尸\n\uFFFF\n");
    filter.LoadDictionary();

    const std::pair<const char*, const char*> cases[] = {
        {"a rot b", "a *** b"}, {"Ｒot", "***"}, {"rOt", "rOt"}, {"aqa", "a*a"},       {"有僵 尸了", "有***了"},
        {"ro", "**"},           {"r", "r"},      {"ro-", "ro-"}, {"\uFFFF", "\uFFFF"}, {"r-o.t q", "***** *"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Filtered(text), expected);
    // Only the last text's finds remain, spelled as typed.
    EXPECT_THAT(filter.IllegalWords, testing::ElementsAre("r-o.t", "q"));
}

}  // namespace

}  // namespace nightreap
