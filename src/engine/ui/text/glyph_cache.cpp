/*
 * Packs drawn glyphs into one square texture and hands out where each of them lies. A lookup by
 * glyph and pen comes first; on a miss the glyph is drawn, written to the next free spot and
 * remembered. When no room is left the texture is blanked and filled anew, so entries hold only
 * within one generation.
 */
#include "engine/ui/text/glyph_cache.hpp"

#include "engine/render/texture.hpp"

namespace engine::ui {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
/// Keeps the filter from reaching a neighbour.
constexpr int kGap = 1;
constexpr Color32 kBlank{255, 255, 255, 0};

}  // namespace

GlyphCache::Entry GlyphCache::Get(const Glyph& glyph, const GlyphPen& pen) {
    if (glyph.index == 0) return {};
    const Key key{glyph.face, glyph.index, pen.size, pen.shift, pen.outline};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    const Entry entry = Store(Fonts::Instance().Draw(glyph, pen));
    // Added after Store returns, since Store may wipe the map.
    return entries_[key] = entry;
}

const Shared<Texture>& GlyphCache::texture() {
    if (!texture_) {
        texture_ = Make<Texture>(Image::Filled(kFirstSide, kFirstSide, kBlank));
        next_ = glm::ivec2(kGap);
    }
    return texture_;
}

GlyphCache::Entry GlyphCache::Store(const GlyphImage& glyph) {
    const glm::ivec2 size{glyph.image.width, glyph.image.height};
    if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) + 2 * kGap > kFirstSide) return {};

    if (const int side = texture()->Width(); next_.x + size.x + kGap > side) {
        // A 30 by 40 glyph at (1, 1) moves the pen to x = 32; if it is the tallest, the next shelf
        // starts at y = 1 + 40 + 1 = 42.
        next_ = {kGap, next_.y + std::exchange(shelfHeight_, 0) + kGap};
    }
    if (next_.y + size.y + kGap > texture_->Height()) Wipe(std::min(2 * texture_->Width(), kLargestSide));

    const glm::ivec2 corner = next_;
    texture_->Write(corner, size, glyph.image.pixels);
    next_.x += size.x + kGap;
    shelfHeight_ = std::max(shelfHeight_, size.y);

    const float side = float(texture_->Width());
    // Rows in the texture run downwards while places have y up, so the uv's first corner takes the
    // glyph's bottom row.
    return {{Vec2(glyph.corner.x, glyph.corner.y - size.y), Vec2(glyph.corner.x + size.x, glyph.corner.y)},
            {Vec2(corner.x, corner.y + size.y) / side, Vec2(corner.x + size.x, corner.y) / side}};
}

void GlyphCache::Wipe(int side) {
    texture_->Replace(Image::Filled(side, side, kBlank));
    entries_.clear();
    next_ = glm::ivec2(kGap);
    shelfHeight_ = 0;
    ++generation_;
}

}  // namespace engine::ui
