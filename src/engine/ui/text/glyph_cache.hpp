#pragma once

#include <map>
#include <tuple>

#include "engine/core/shared.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text/fonts.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The one texture that holds every glyph drawn so far, each at the size it has on the screen.
class GlyphCache : public Single<GlyphCache> {
public:
    struct Entry {
        /// In pixels from the pen on the baseline; empty for a blank.
        Rect place;
        Rect uv;
    };

    /// No glyph is drawn larger; it is stretched instead.
    static constexpr float kLargestSize = 200;

    Entry Get(const Glyph& glyph, const GlyphPen& pen);
    const Shared<Texture>& texture();

    /// Grows when the texture was full and has been wiped: all entries given out before are void.
    uint32_t Generation() const { return generation_; }

private:
    using Key = std::tuple<int, uint32_t, float, float, float>;

    Entry Store(const GlyphImage& glyph);
    void Wipe(int side);

    Shared<Texture> texture_;
    std::map<Key, Entry> entries_;
    /// Glyphs stand side by side on shelves, top to bottom.
    glm::ivec2 next_;
    int shelfHeight_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine::ui
