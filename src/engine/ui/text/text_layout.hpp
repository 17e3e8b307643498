#pragma once

#include "engine/ui/text/fonts.hpp"
#include "engine/ui/text/markup.hpp"

namespace engine::ui {

/// The room that a text has; 0 sets no limit.
struct TextBox {
    Vec2 size;
    int maxLines = 0;
    int smallestFontSize = kSmallestFontSize;
};

/// A text broken into lines, in UI units.
struct TextLayout {
    struct Letter {
        Glyph glyph;
        /// From the start of its line.
        float x;
        std::optional<Color> color;
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// Less than the style's when the text had to shrink.
    float fontSize = 0;
    float lineHeight = 0;
    /// From the middle of one line to that of the next.
    float linePitch = 0;
    /// At least one.
    std::vector<Line> lines;

    float Height() const { return (lines.size() - 1) * linePitch + lineHeight; }
    Vec2 Size() const;

    /// Wraps between words, after a slash or a hyphen inside a word and between CJK characters. What does not fit
    /// shrinks, and so does a word that is wider than the line; at the box's smallest size such a word is broken where
    /// the line ends, and the lines that are still too many are left out.
    static TextLayout Of(const std::vector<MarkedCharacter>& text, const TextStyle& style, const TextBox& box);
};

}  // namespace engine::ui
