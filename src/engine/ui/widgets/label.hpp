#pragma once

#include <string>

#include "engine/ui/text/text_style.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

struct TextLayout;

/// Text. With no size it is as large as its text; with only a width it wraps and grows downward; with both it wraps
/// and shrinks to fit. It is aligned to its pivot. "[rrggbb]" colours what follows, up to "[-]".
class Label : public Widget {
public:
    /// Only this many UTF-16 units of a text are laid out, so that a huge one from outside cannot stall the game.
    static constexpr int kLongestText = 1000;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { Change(text_, text); }
    void SetText(int number);

    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style) { Change(style_, style); }
    int fontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { Change(style_.fontSize, size); }
    void SetGradient(Color top, Color bottom);

    /// Off, every bracket is plain text.
    void SetMarkup(bool markup) { Change(markup_, markup); }

    /// Below this a text that does not fit shrinks no further.
    int minFontSize() const { return minFontSize_; }
    void SetMinFontSize(int size) { Change(minFontSize_, size); }

    /// The size of the text as it is printed, which may be less than the label's.
    Vec2 PrintedSize() const;
    /// Less than the style's when the text had to shrink.
    float PrintedFontSize() const;
    /// The middle of the last line's right end, in the node's units.
    Vec2 EndOfText() const;

    void Draw(Shape& shape) const override;
    void Describe(Fields& field) override;

protected:
    Vec2 Measure(Vec2 asked) const override;

private:
    const TextLayout& Layout() const;
    /// The middle of that line's left end.
    Vec2 StartOfLine(size_t line) const;

    std::string text_;
    TextStyle style_;
    /// 0 allows any number; more text than fits is shrunk.
    int maxLines_ = 0;
    int minFontSize_ = kSmallestFontSize;
    bool markup_ = true;
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable uint32_t layoutRevision_ = 0;
};

}  // namespace engine::ui
