#include "engine/ui/text/text_layout.hpp"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr int kLargestSize = 1000;
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)%，。、！？：；）》」』…";
/// A label that is given the width its text was measured at must not wrap through rounding.
constexpr float kTolerance = 0.01f;

struct Character : MarkedCharacter {
    Glyph glyph;
};

bool IsSpace(char32_t code) { return code == ' ' || code == '\t'; }

/// A path may break after each of its slashes but the one it starts with, which would stand alone at a line's end, and
/// a long name after its hyphens; a minus before a number stays with it. A word starts the text, a line or after a
/// space: `twoBefore` is 0 at the text's start.
bool MayBreakBetween(char32_t twoBefore, char32_t before, char32_t after) {
    if (IsSpace(after) || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    const bool startsWord = twoBefore == 0 || twoBefore == '\n' || IsSpace(twoBefore);
    const bool isInnerJoint = (before == '/' || before == '-') && !startsWord;
    return IsSpace(before) || isInnerJoint || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

Glyph GlyphOf(Font font, char32_t code) {
    if (IsSpace(code)) return Fonts::Instance().Find(font, ' ');
    return code < ' ' ? Glyph{} : Fonts::Instance().Find(font, code);
}

class Wrapper {
public:
    Wrapper(std::span<const Character> text, const TextStyle& style, float fontSize, float width)
        : text_(text), spacing_(style.spacing), fontSize_(fontSize), width_(width) {}

    /// Whether a word was wider than the line, and so was broken inside.
    bool HasBrokenAWord() const { return hasBrokenAWord_; }

    TextLayout Run() {
        const float lineHeight = std::round(fontSize_ * kLineHeight);
        TextLayout layout{fontSize_, lineHeight, lineHeight + spacing_.y};
        for (size_t start = 0;;) {
            const size_t end = EndOfLine(start);
            const bool last = end == text_.size();
            const bool broken = !last && text_[end].code == '\n';
            layout.lines.push_back(Set(start, last || broken ? end : WithoutSpaces(start, end)));
            if (last) return layout;
            start = broken ? end + 1 : end;
        }
    }

private:
    float Advance(size_t index) const { return text_[index].glyph.advance * fontSize_; }

    /// A line that is not ended by a line break takes at least one character.
    size_t EndOfLine(size_t start) {
        size_t lastBreak = start;
        float x = 0;
        for (size_t i = start; i < text_.size(); ++i) {
            const char32_t code = text_[i].code;
            if (code == '\n') return i;
            const char32_t twoBefore = i >= 2 ? text_[i - 2].code : 0;
            if (i > start && MayBreakBetween(twoBefore, text_[i - 1].code, code)) lastBreak = i;
            const bool overflows = width_ > 0 && x + Advance(i) > width_ + kTolerance;
            if (overflows && i > start && !IsSpace(code)) {
                if (lastBreak > start) return lastBreak;
                hasBrokenAWord_ = true;
                return i;
            }
            x += Advance(i) + spacing_.x;
        }
        return text_.size();
    }

    size_t WithoutSpaces(size_t start, size_t end) const {
        while (end > start && IsSpace(text_[end - 1].code)) --end;
        return end;
    }

    TextLayout::Line Set(size_t start, size_t end) const {
        TextLayout::Line line;
        for (size_t i = start; i < end; ++i) {
            const float x = i == start ? 0 : line.width + spacing_.x;
            line.letters.push_back({text_[i].glyph, x, text_[i].color});
            line.width = x + Advance(i);
        }
        return line;
    }

    std::span<const Character> text_;
    Vec2 spacing_;
    float fontSize_, width_;
    bool hasBrokenAWord_ = false;
};

/// The room above and below the letters of a line may stick out of the box.
size_t LinesThatFit(const TextLayout& layout, const TextBox& box) {
    size_t count = layout.lines.size();
    if (box.maxLines > 0) count = std::min<size_t>(count, box.maxLines);
    while (count > 0 && box.size.y > 0 && (count - 1) * layout.linePitch + layout.fontSize > box.size.y) --count;
    return count;
}

}  // namespace

Vec2 TextLayout::Size() const {
    return {std::ceil(std::ranges::max_element(lines, {}, &Line::width)->width), Height()};
}

TextLayout TextLayout::Of(const std::vector<MarkedCharacter>& text, const TextStyle& style, const TextBox& box) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (const MarkedCharacter& each : text) characters.push_back({each, GlyphOf(style.font, each.code)});

    for (int size = std::clamp(style.fontSize, 1, kLargestSize);; --size) {
        Wrapper wrapper(characters, style, float(size), box.size.x);
        TextLayout layout = wrapper.Run();
        const size_t fitting = LinesThatFit(layout, box);
        if ((fitting < layout.lines.size() || wrapper.HasBrokenAWord()) && size > box.smallestFontSize) continue;
        layout.lines.resize(std::max<size_t>(fitting, 1));
        return layout;
    }
}

}  // namespace engine::ui
