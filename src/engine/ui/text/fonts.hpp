#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/single.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/text/text_style.hpp"

namespace engine::ui {

/// A character as one of the typefaces has it.
struct Glyph {
    int face = 0;
    /// 0 when no typeface has it.
    uint32_t index = 0;
    /// As a share of the font size. It is unhinted, so text is laid out the same at any window size.
    float advance = 0;
};

/// How to draw a glyph, all in pixels.
struct GlyphPen {
    float size = 0;
    /// How far right of a pixel's edge the pen stands.
    float shift = 0;
    /// Above 0, the glyph is drawn that much fatter.
    float outline = 0;
};

/// White pixels whose alpha is a glyph's coverage.
struct GlyphImage {
    Image image;
    /// The top left corner, from the pen on the baseline, y up.
    glm::ivec2 corner;
};

/// The built-in typefaces, each opened on first use.
class Fonts : public Single<Fonts> {
public:
    /// The resources of the three fonts, in their order, and of the one that stands in for all.
    static constexpr std::array<std::string_view, 4> kPaths{"Fonts/text", "Fonts/bold", "Fonts/title", "Fonts/cjk"};
    static constexpr std::string_view kExtension = ".font";

    Fonts();
    ~Fonts();

    /// A character that no typeface has is logged once, and takes no room.
    Glyph Find(Font font, char32_t character);
    GlyphImage Draw(const Glyph& glyph, const GlyphPen& pen);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine::ui
