/*
 * Finds characters in the font files and draws them through FreeType. Find picks a face, glyph
 * index and advance for a character and remembers the answer; Draw takes that result with a pen
 * and makes an image of it, which is not kept here. Both get their faces from Faces, which opens a
 * file on first use and holds it as long as the Fonts object lives.
 */
#include "engine/ui/text/fonts.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"

namespace engine::ui {
namespace {

// The last path is the typeface tried when the others lack a character.
constexpr int kFallbackFace = Fonts::kPaths.size() - 1;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage result{Image::Filled(int(bitmap.width), int(bitmap.rows), {}), {glyph.left, glyph.top}};
    for (int y = 0; y < result.image.height; ++y) {
        // Rows are pitch bytes apart, which may differ from the width. The coverage goes into
        // alpha alone.
        for (int x = 0; x < result.image.width; ++x) result.image.At(x, y).a = bitmap.buffer[y * bitmap.pitch + x];
    }
    return result;
}

}  // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    // No value means not tried yet, while a null face means tried and failed, so that a bad file
    // is opened and logged once.
    std::array<std::optional<FT_Face>, kPaths.size()> opened;

    Faces() {
        // FreeType answers 0 for success, and the stroker is made only once the library exists.
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) throw Error("FreeType does not start");
    }

    ~Faces() {
        // The stroker belongs to the library and must go first. The faces need no call, as closing
        // the library frees them.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// Null when the typeface is missing or damaged.
    FT_Face Get(int index) {
        if (opened[index]) return *opened[index];
        const std::optional<std::string> file = resources::Locate(kPaths[index], kExtension);
        FT_Face face = nullptr;
        if (!file || FT_New_Face(library, file->c_str(), 0, &face) || !FT_IS_SCALABLE(face)) {
            LogError("The font {}{} is missing or damaged", kPaths[index], kExtension);
            face = nullptr;
        }
        return *(opened[index] = face);
    }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

// Defined here because the unique_ptr can only destroy Faces where that type is complete.
Fonts::~Fonts() = default;

Glyph Fonts::Find(Font font, char32_t character) {
    // The font fills the upper 32 bits of the key and the character the lower. The entry is made
    // before the search, so a character that no face has is remembered as an empty glyph.
    const auto [slot, isNew] = glyphs_.try_emplace(uint64_t(font) << 32 | character);
    if (!isNew) return slot->second;

    for (const int candidate : {static_cast<int>(font), static_cast<int>(Font::Text), kFallbackFace}) {
        const FT_Face face = faces_->Get(candidate);
        const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
        FT_Fixed advance = 0;
        // Index 0 is FreeType's mark for a character the face lacks.
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance)) continue;
        // Unscaled advances are in font units: 1024 in a face of 2048 per em gives 0.5, to be
        // multiplied by any text size.
        return slot->second = {candidate, index, float(advance) / face->units_per_EM};
    }
    LogOnce(LogLevel::Warning, fmt::format("No font has the character U+{:04X}", uint32_t(character)));
    return slot->second;
}

GlyphImage Fonts::Draw(const Glyph& glyph, const GlyphPen& pen) {
    const FT_Face face = faces_->Get(glyph.face);
    FT_Glyph shape = nullptr;
    // Light hinting only moves points up and down, which keeps the advances that the layout counted on.
    if (!face || FT_Set_Char_Size(face, 0, Fixed(pen.size), 0, 0) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        FT_Get_Glyph(face->glyph, &shape)) {
        // Getting the glyph is the last step that can fail, so there is nothing to free yet.
        return {};
    }
    if (pen.outline > 0) {
        FT_Stroker_Set(faces_->stroker, Fixed(pen.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape with its outer border only, and frees the shape it had.
        FT_Glyph_StrokeBorder(&shape, faces_->stroker, false, true);
    }
    FT_Vector origin{Fixed(pen.shift), 0};
    GlyphImage image;
    // On success the shape has become a bitmap glyph, which makes the cast valid. On failure it is
    // still the old glyph, so it has to be freed in both cases.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        image = ImageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace engine::ui
