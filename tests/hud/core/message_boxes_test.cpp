/*
 * Checks that message boxes and tips stay legible and on the screen at the tested screen sizes,
 * however long their text is. The fixture resizes the display, then a test opens a box, plays its
 * entrance and measures the printed label against the plate around it. ExpectReadable holds the
 * checks that the three tests share, while BreaksInsideWords lays the label's text out a second
 * time to find where its lines were split. A pass closes its box at the end, because the next one
 * looks its own up by the same name.
 */
#include <fmt/format.h>

#include "engine/display/display.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "framework/log/player_notices.hpp"
#include "hud/core/window_kit.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

constexpr float kReadablePixels = 12;
/// A save folder whose one long name is wider than the smallest box's line even at the smallest font size.
constexpr std::string_view kSaveFolder =
    "/home/survivors/saves-kept-on-the-shared-disk-of-the-workshop-machine-downstairs-for-everyone-in-the-house-who-"
    "plays/nightreap/DB/a/";
// Keeps an edit of the split literal from quietly shortening the name, on whose length the
// line-break test depends.
static_assert(kSaveFolder.size() == 132);

// One long path and six numbered steps, each ended by a newline, so the text asks for width and
// height at once.
std::string SetAsideSteps() {
    std::string steps = "Your save was moved to /home/someone/.local/share/nightreap/DB/earlier-survivor/.\n";
    for (int step = 1; step <= 6; ++step) {
        steps +=
            fmt::format("{}. Move each file of one folder into the other, but the one whose name ends in .db.\n", step);
    }
    return steps;
}

/// The text up to each place where a label, as it prints it, ends a line inside a word.
std::vector<std::string> BreaksInsideWords(const ui::Label& label) {
    ui::TextStyle style = label.style();
    // The second layout must use the size that was really printed, which may be below the style's
    // own, or its lines would break elsewhere.
    style.fontSize = static_cast<int>(label.PrintedFontSize());
    // Decoded to code points, one index is one character, so the letter counts of the layout can
    // index the text.
    const std::u32string text = engine::DecodeUtf8(label.text());
    std::vector<ui::MarkedCharacter> characters;
    for (const char32_t code : text) characters.push_back({code, std::nullopt});
    std::vector<std::string> breaks;
    size_t at = 0;
    for (const auto& line : ui::TextLayout::Of(characters, style, {{label.width(), 0}}).lines) {
        // Counts the characters used up so far. A line's letters are taken to leave out the blank
        // or newline it broke at, which is skipped below. With "ab cd" broken after "ab", index 2
        // is a blank and the next line starts at 3; with "saves-kept" broken after the hyphen,
        // index 6 is "k", so "saves-" is recorded.
        at += line.letters.size();
        if (at == text.size()) break;
        if (text[at] == ' ' || text[at] == '\n') {
            while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
        } else {
            breaks.push_back(engine::EncodeUtf8(text.substr(0, at)));
        }
    }
    return breaks;
}

/// A message box and the screen that it is shown on.
class MessageBoxes : public support::WindowTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The size is set before the test body opens a box, so the box is laid out for it.
    MessageBoxes() { engine::Display::Instance().Resize(GetParam()); }

    std::string ShotName(std::string_view box) const {
        return fmt::format("{}_{}x{}", box, GetParam().x, GetParam().y);
    }

    /// Its letters are large enough, it is on the screen, and so is everything in it.
    static void ExpectReadable(engine::Node& box, std::string_view textPath, std::string_view framePath) {
        const auto& label = ui::At<ui::Label>(box, textPath);
        // Font sizes are in UI units. Scaled to drawn pixels, letters that are large in units but
        // tiny in a small window still fail.
        EXPECT_GE(label.PrintedFontSize() * ui::DrawnPixelsPerUnit(), kReadablePixels)
            << "letters in the window's pixels";
        const auto& plate = ui::At<ui::Sprite>(box, framePath);
        const engine::Vec2 plateMiddle = engine::Vec2(plate.Host().LocalPosition());
        const engine::Vec2 half = plate.size() / 2.f;
        // Positions count from the middle of the screen, so its edges lie at plus and minus half
        // the view.
        const engine::Vec2 view = ui::ViewSize() / 2.f;
        EXPECT_LE(half.x, view.x);
        EXPECT_LE(plateMiddle.y + half.y, view.y);
        EXPECT_GE(plateMiddle.y - half.y, -view.y);

        // The printed text, wherever its pivot is, lies within the plate.
        const engine::Vec2 at = engine::Vec2(label.Host().LocalPosition());
        const engine::Vec2 printed = label.PrintedSize();
        // With a left pivot the label's position is the text's left edge; otherwise it is taken as
        // the middle. Vertically it is the middle in both cases.
        const float left = label.pivot() == ui::Side::Left ? at.x : at.x - printed.x / 2;
        EXPECT_GE(left, plateMiddle.x - half.x);
        EXPECT_LE(left + printed.x, plateMiddle.x + half.x);
        EXPECT_LE(at.y + printed.y / 2, plateMiddle.y + half.y);
        EXPECT_GE(at.y - printed.y / 2, plateMiddle.y - half.y);
    }
};

TEST_P(MessageBoxes, ABoxGrowsWiderThenTallerBeforeItsLettersShrink) {
    const std::string wideName = "Saved in /home/someone/.local/share/nightreap_of_the_workshop_machine_downstairs/";
    std::string tooLong;
    for (int step = 1; step <= 40; ++step) tooLong += fmt::format("{}. Hold the line.\n", step);
    const struct {
        std::string message;
        /// 0: as wide as a box may be, and as high as the screen allows.
        float plateWidth;
        // Whether the text still prints at the label's own font size. It is false only for the
        // text that the largest plate cannot hold.
        bool isAtOwnSize = true;
    } cases[] = {
        {"Saved.", 544},
        {wideName, 704},
        // A screen higher than 16:9 gives the second larger width the room that the third needs elsewhere.
        {SetAsideSteps(), ui::ViewSize().y > 720 ? 864.f : 1104},
        {tooLong, 0, false},
    };
    // Depends on the parameter's screen: a view 720 high gives 720 - 64 - 56 = 600.
    const float tallestPlate = ui::ViewSize().y - 2 * 32 - 56;
    for (const auto& [message, plateWidth, isAtOwnSize] : cases) {
        SCOPED_TRACE(message);
        BaseWindow::AlertConfirm(message, {});
        Play();
        if (message == tooLong) Shot(ShotName("too_long_box"));
        engine::Node& box = At("AlertWin").At("Anchor");
        ExpectReadable(box, "Messsage", "plate");
        const auto& label = ui::At<ui::Label>(box, "Messsage");
        // Comparing the two truths catches both faults: a fitting text that was shrunk and an
        // overlong one that was not.
        EXPECT_EQ(label.PrintedFontSize() == label.fontSize(), isAtOwnSize);

        const engine::Vec2 plate = ui::At<ui::Sprite>(box, "plate").size();
        EXPECT_EQ(plate.x, plateWidth > 0 ? plateWidth : 1104);
        if (plateWidth == 0) {
            EXPECT_EQ(plate.y, tallestPlate);
        }
        EXPECT_GE(plate.y, 312) << "never lower than the template";
        EXPECT_EQ(label.pivot(), plate.x == 544 ? ui::Side::Center : ui::Side::Left)
            << "a larger box's lines start at its left edge";
        if (label.pivot() == ui::Side::Left) {
            // A margin of 32 from the plate's left edge: for a plate 704 wide, 32 - 352 = -320.
            EXPECT_EQ(label.Host().LocalPosition().x, 32 - plate.x / 2);
        }

        // The title rides the top edge, the buttons stay below the text and above the bottom edge.
        EXPECT_EQ(box.At("titlePlate").LocalPosition().y, plate.y / 2);
        EXPECT_EQ(box.At("Label").LocalPosition().y, plate.y / 2 + 1);
        // The label is centred on its position, so its lower edge is half its height below. The
        // buttons are then checked with 30 units to either side of their middle.
        const float textBottom = label.Host().LocalPosition().y - label.height() / 2;
        const float buttonY = box.At("OkBtn").LocalPosition().y;
        EXPECT_LT(buttonY + 30, textBottom);
        EXPECT_GT(buttonY - 30, -plate.y / 2);
        // Closes this box, so that the next pass finds its own under the name AlertWin.
        Tap("CancleBtn");
    }
}

TEST_P(MessageBoxes, TheSetAsideAndSaveFailureBoxesBreakTheirPathsAtSlashesAndHyphens) {
    const std::string folder(kSaveFolder);
    const Loomkit::PlayerNotice notices[] = {
        {.textKey = "SAVE_SET_ASIDE", .name = folder + "earlier-survivor/"},
        {.textKey = "SAVE_FAILED_DISK_FULL", .name = folder + "player.db"},
    };
    for (const Loomkit::PlayerNotice& notice : notices) {
        SCOPED_TRACE(notice.textKey);
        // Telling the notice instead of opening a box also covers the way from PlayerNotices to
        // the window.
        Loomkit::PlayerNotices::Instance().Tell(notice);
        Play();
        Shot(ShotName(notice.textKey));
        engine::Node& box = At("AlertWin").At("Anchor");
        ExpectReadable(box, "Messsage", "plate");

        const auto& label = ui::At<ui::Label>(box, "Messsage");
        EXPECT_EQ(label.PrintedFontSize(), label.fontSize());
        const std::vector<std::string> breaks = BreaksInsideWords(label);
        // Without a break inside the path the loop below would check nothing and pass.
        EXPECT_FALSE(breaks.empty()) << "the folder's name is longer than a line";
        for (const std::string& before : breaks) EXPECT_TRUE(before.ends_with('/') || before.ends_with('-')) << before;
        Tap("OkBtn");
    }
}

TEST_P(MessageBoxes, ALongTipGrowsTallerAndOneTooLongForTheScreenShrinksWithinIt) {
    std::string longTip = "Nothing was saved in " + std::string(kSaveFolder) + ".";
    for (int i = 0; i < 4; ++i) longTip += " The scrapyard opens on Mondays, Wednesdays and Fridays.";
    std::string tooLong = "Nothing was saved.";
    // Sixty sentences are more than the screen can hold at full size, where the four above only
    // need a taller plate.
    for (int i = 0; i < 60; ++i) tooLong += " The scrapyard opens on Mondays, Wednesdays and Fridays.";
    const struct {
        const char* name;
        std::string message;
        bool isAtOwnSize;
    } cases[] = {{"long_tip", longTip, true}, {"too_long_tip", tooLong, false}};
    for (const auto& [name, message, isAtOwnSize] : cases) {
        SCOPED_TRACE(name);
        CurrentScene()->AlertMessageBox(message);
        Play();
        Shot(ShotName(name));
        engine::Node& box = At("TipWin");
        ExpectReadable(box, "Messsage", "frame/plate");
        // Holds for both texts: the letters may shrink only after the plate has grown.
        EXPECT_GT(ui::At<ui::Sprite>(box, "frame/plate").size().y, 152);
        const auto& label = ui::At<ui::Label>(box, "Messsage");
        EXPECT_EQ(label.PrintedFontSize() == label.fontSize(), isAtOwnSize);
        // The tip is closed directly, and the frames played after it let it go before the next one
        // is looked up.
        box.Get<BaseWindow>()->Close();
        Play();
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowToLarge, MessageBoxes, support::kScreenSizes, support::ScreenName);

}  // namespace
}  // namespace nightreap
