/*
 * Lays out a label's text and prints it as textured rectangles. Sizes, line positions and drawing
 * all go through Layout(), which keeps its result until the revision changes, so they agree with
 * each other. Draw hands each letter to a Printer, which snaps it to the pixel grid, gets its
 * picture from the glyph cache and adds it to the shape; a shadow or outline is printed before the
 * letters.
 */
#include "engine/ui/widgets/label.hpp"

#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/drawing/shape.hpp"
#include "engine/ui/text/glyph_cache.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace engine::ui {
namespace {

/// The height of a capital as a share of the font size. Capitals are centred on their line, and span the gradient.
constexpr float kCapHeight = 0.68f;
/// Small letters are drawn at this many places within a pixel, or their spacing would look uneven.
constexpr float kPenSteps = 3;
// Larger glyphs go on whole pixels, which asks the cache for one variant of each instead of up to
// three.
constexpr float kLargestSteppedSize = 32;

/// Sets the glyphs of a label on the pixels of the screen.
class Printer {
public:
    /// `corner` is a point known to lie on a pixel's corner.
    Printer(Shape& shape, float fontSize, Vec2 corner)
        : shape_(shape),
          corner_(corner),
          pixelsPerUnit_(std::min(shape.pixelsPerUnit, GlyphCache::kLargestSize / fontSize)),
          size_(fontSize * pixelsPerUnit_) {}

    /// `start` is the middle of the line's left end.
    void Print(const TextLayout::Letter& letter, Vec2 start, float outline, Color top, Color bottom) const {
        const float steps = size_ <= kLargestSteppedSize ? kPenSteps : 1;
        const Vec2 at = (start + Vec2(letter.x, 0) - corner_) * pixelsPerUnit_;
        // With 3 steps, x 10.4 becomes step 31, so the pen is at pixel 10 and the glyph is asked
        // for at an offset of 1/3. Rounding down keeps the offset from 0 to below 1 for negative
        // positions too.
        const float step = std::round(at.x * steps);
        const Vec2 pen{std::floor(step / steps), std::round(at.y - size_ * kCapHeight / 2)};
        const GlyphCache::Entry entry =
            GlyphCache::Instance().Get(letter.glyph, {size_, (step - pen.x * steps) / steps, outline * pixelsPerUnit_});
        if (entry.place.IsEmpty()) return;

        // Height 0 is the baseline and takes `bottom`; the top of a capital takes `top`. At size
        // 20 a capital is 13.6 high, so height 6.8 is halfway.
        const auto colorAt = [&](float height) { return Lerp(bottom, top, height / (size_ * kCapHeight)); };
        const auto inUnits = [&](Vec2 point) { return corner_ + (pen + point) / pixelsPerUnit_; };
        shape_.Add({inUnits(entry.place.min), inUnits(entry.place.max)}, entry.uv, colorAt(entry.place.max.y),
                   colorAt(entry.place.min.y));
    }

private:
    Shape& shape_;
    Vec2 corner_;
    // Lower than the shape's own density when the font would exceed the cache's largest glyph; the
    // smaller picture is then stretched.
    float pixelsPerUnit_;
    // The font size in pixels. It is computed from pixelsPerUnit_, so it must stay declared after
    // it.
    float size_;
};

}  // namespace

REGISTER_COMPONENT(Label);

void Label::SetText(int number) { SetText(ToText(number)); }

void Label::SetGradient(Color top, Color bottom) {
    Change(style_.gradientTop, top);
    Change(style_.gradientBottom, bottom);
}

Vec2 Label::PrintedSize() const { return Layout().Size(); }

float Label::PrintedFontSize() const { return Layout().fontSize; }

Vec2 Label::EndOfText() const {
    // Counts on the layout having at least one line, even for an empty text.
    const auto& lines = Layout().lines;
    return StartOfLine(lines.size() - 1) + Vec2(lines.back().width, 0);
}

void Label::Draw(Shape& shape) const {
    const TextLayout& layout = Layout();
    const Printer printer(shape, layout.fontSize, {LocalRect().min.x, LocalRect().max.y});
    const auto forEachLetter = [&](const auto& print) {
        for (size_t line = 0; line < layout.lines.size(); ++line) {
            const Vec2 start = StartOfLine(line);
            for (const TextLayout::Letter& letter : layout.lines[line].letters) print(letter, start);
        }
    };

    shape.texture = GlyphCache::Instance().texture();
    // The effect is printed for the whole text first, so that no letter's shadow covers its
    // neighbour.
    if (style_.effect != TextEffect::None) {
        const bool outlined = style_.effect == TextEffect::Outline;
        // An outline stays in place and grows; any other effect is moved down by a whole number of
        // units.
        const Vec2 drop{0, outlined ? 0 : -std::round(style_.effectSize)};
        forEachLetter([&](const TextLayout::Letter& letter, Vec2 start) {
            printer.Print(letter, start + drop, outlined ? style_.effectSize : 0, style_.effectColor,
                          style_.effectColor);
        });
    }
    forEachLetter([&](const TextLayout::Letter& letter, Vec2 start) {
        // A colour from the markup replaces the label's. The gradient is multiplied in, so white
        // leaves the ink as it is.
        const Color ink = letter.color.value_or(color).WithAlpha(1);
        printer.Print(letter, start, 0, ink * style_.gradientTop, ink * style_.gradientBottom);
    });
}

void Label::Describe(Fields& field) {
    Widget::Describe(field);
    style_.Describe(field);
    field("text", text_);
    field("maxLines", maxLines_);
    field("minFontSize", minFontSize_);
    field("markup", markup_);
}

Vec2 Label::Measure(Vec2 asked) const {
    if (asked.x > 0 && asked.y > 0) return asked;
    const Vec2 printed = PrintedSize();
    return {asked.x > 0 ? asked.x : printed.x, asked.y > 0 ? asked.y : printed.y};
}

// Works from the asked size, not the final one, because Measure itself needs the layout to find
// the final size. The first call counts on Revision() not being 0, the value layoutRevision_
// starts with while layout_ is empty.
const TextLayout& Label::Layout() const {
    if (layoutRevision_ != Revision()) {
        // The cut comes before the markup is read, so bracket codes count towards the limit.
        const std::string shown = Truncate(text_, kLongestText);
        layout_ = std::make_shared<TextLayout>(TextLayout::Of(markup_ ? ParseMarkup(shown) : WithoutMarkup(shown),
                                                              style_, {AskedSize(), maxLines_, minFontSize_}));
        layoutRevision_ = Revision();
    }
    return *layout_;
}

Vec2 Label::StartOfLine(size_t line) const {
    const TextLayout& layout = Layout();
    const Vec2 pivotShare = FractionOf(pivot());
    const float top = layout.Height() * (1 - pivotShare.y);
    return {-layout.lines[line].width * pivotShare.x, top - layout.lineHeight / 2 - line * layout.linePitch};
}

}  // namespace engine::ui
