/*
 * Tests the path from marked-up text to laid-out lines, first through the parser and the layout
 * alone and then through labels. LayOut joins the two steps at a fixed font size, and LineLengths
 * reduces the result to letters per line. Widths are taken from measured sample texts or from the
 * label itself, so the expectations do not depend on the measures of the font.
 */
#include "engine/text/text.hpp"

#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/widgets/label.hpp"

namespace engine::ui {
namespace {

TextLayout LayOut(std::string_view text, const TextBox& box = {}) {
    return TextLayout::Of(ParseMarkup(text), {.fontSize = 20}, box);
}

std::vector<size_t> LineLengths(const TextLayout& layout) {
    std::vector<size_t> lengths;
    for (const TextLayout::Line& line : layout.lines) lengths.push_back(line.letters.size());
    return lengths;
}

TEST(UiText, MarkupIsOnlyColoursAndTheirEnds) {
    // Red letters come out as capitals, green ones as "#".
    const std::pair<const char*, const char*> cases[] = {
        {"a[ff0000]b[00FF00]c[-]d[-]e", "aB#De"},
        {"[ff0000][vip3][-]:", "[VIP3]:"},
        {"[-]a[b][ff00][gg0000][#ff000]", "a[b][ff00][gg0000][#ff000]"},
        {"a[ff0000", "a[ff0000"},
        {"[你好]", "[你好]"},
    };
    // Colours nest: after the green part ends, the d is red again. Brackets that do not hold six
    // hex digits stay as text, and an end without a beginning vanishes.
    for (const auto& [text, expected] : cases) {
        std::string shown;
        for (const auto& [code, color] : ParseMarkup(text)) {
            const std::string letter = EncodeUtf8({&code, 1});
            shown += !color ? letter : color->r > 0 ? ToUpper(letter) : "#";
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(UiText, LinesBreakBetweenWordsAfterSlashesAndHyphensAndBetweenChineseCharacters) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<size_t> lengths;
    } cases[] = {
        {"hold the line", "hold the l", {8, 4}},
        {"hold\n\nthe\n", "hold the line", {4, 0, 3, 0}},
        {"in /data/files", "in /data/", {9, 5}},
        {"in /data/files", "in /data/fi", {9, 5}},
        {"full: /data/files", "full: /", {5, 6, 5}},
        {"/kept-on-the-shared", "/kept-on-the", {9, 10}},
        {"to -30", "to -", {2, 3}},
        // A minus or a slash that starts the text or a line stays with what follows it.
        {"-1234567", "-123", {7, 1}},
        {"/mmmmmmm", "/mmm", {7, 1}},
        {"ok\n-1234567", "-123", {2, 7, 1}},
        {"ok\n/mmmmmmm", "/mmm", {2, 7, 1}},
        // A word wider than the line shrinks, and only at the smallest size is it broken.
        {"mmmmmmm", "mmm", {6, 1}},
        {"坚守最后防线", "坚守最后", {4, 2}},
        {"坚守最后，防线", "坚守最后", {3, 4}},
        {"mm", ".", {1, 1}},
        {"", "m", {0}},
    };
    for (const auto& [text, widest, lengths] : cases) {
        // The line is as wide as the sample text. A space at a break belongs to neither line, so
        // "hold the line" gives 8 and 4 letters. A Chinese comma may not begin a line and takes
        // the character before it along, which gives 3 and 4.
        EXPECT_EQ(LineLengths(LayOut(text, {{LayOut(widest).Size().x, 0}})), lengths) << text;
    }
}

TEST(UiText, ALabelSizesToItsTextGrowsDownOrShrinks) {
    auto& label = Node::Create().Add<Label>();
    label.SetText("[ff0000]The last convoy[-] left at dusk");
    // The markup is kept in the text, though it takes no room in the layout.
    EXPECT_EQ(label.text(), "[ff0000]The last convoy[-] left at dusk");
    const Vec2 free = label.size();
    EXPECT_EQ(free, label.PrintedSize());

    label.SetWidth(free.x * 0.7f);
    // At 0.7 of its free width the text needs two lines, and the label grows to hold them.
    EXPECT_EQ(label.height(), 2 * free.y);

    // Once the height is set the label can no longer grow, so the font shrinks until both lines
    // fit into the height of one.
    label.SetHeight(free.y);
    EXPECT_LE(label.PrintedSize().x, label.width());
    EXPECT_LT(label.PrintedSize().y, free.y);

    label.SetText(std::string(5000, 'x'));
    EXPECT_LE(label.PrintedSize().y, label.height() + 2);
    // 5000 letters do not fit even at the smallest size, so shrinking stops there and the rest is
    // left out.
    EXPECT_EQ(label.PrintedFontSize(), kSmallestFontSize);
    label.SetMinFontSize(16);
    EXPECT_EQ(label.PrintedFontSize(), 16) << "and no smaller than it is told";
}

TEST(UiText, ALabelLaysOutOnlyTheBeginningOfAHugeTextAndCutsNoCharacter) {
    const auto printed = [](const std::string& text) {
        auto& label = Node::Create().Add<Label>();
        label.SetText(text);
        // The label keeps the whole text, and only the layout stops early.
        EXPECT_EQ(label.text(), text);
        return label.PrintedSize();
    };
    const std::string longest(Label::kLongestText, 'W');
    EXPECT_EQ(printed(longest + std::string(10'000'000, 'W')), printed(longest));
    const std::string allButOne(Label::kLongestText - 1, 'W');
    // One unit is left and the emoji needs two, so it is dropped whole. The W behind it must not
    // slip into the gap.
    EXPECT_EQ(printed(allButOne + "\U0001F600W"), printed(allButOne));
    const std::string allButTwo(Label::kLongestText - 2, 'W');
    EXPECT_EQ(printed(allButTwo + "\U0001F600W"), printed(allButTwo + "\U0001F600")) << "it counts two units";

    // Three bytes each, one unit each.
    const auto chinese = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "漢";
        return text;
    };
    // A limit counted in bytes would already stop at a third of this.
    EXPECT_EQ(printed(chinese(Label::kLongestText + 500)), printed(chinese(Label::kLongestText)));
    // The line above would also hold for a limit that is too low. This one shows that the last
    // permitted character is still laid out.
    EXPECT_GT(printed(chinese(Label::kLongestText)).x, printed(chinese(Label::kLongestText - 1)).x);
}

TEST(UiText, AMissingGlyphIsOneWarningAndTakesNoRoom) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel, std::string_view, std::string_view line) { warnings.emplace_back(line); });
    // The same missing character comes twice but is reported once, and the carriage return takes
    // no room and gives no warning.
    EXPECT_EQ(LayOut("a\U000F0000\U000F0000\r").Size(), LayOut("a").Size());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("U+F0000")));
}

}  // namespace
}  // namespace engine::ui
