/*
 * Copies installed system fonts into the resources under the names that the interface's font list
 * gives them. A font that is not installed ends the bake with an error that names its package.
 */
#include "engine/ui/text/fonts.hpp"
#include "pack/packer.hpp"

namespace pack {
namespace {

using engine::ui::Fonts;

struct SystemFont {
    const char* file;
    const char* package;
};

/// In the order of `Fonts::kPaths`.
constexpr std::array<SystemFont, Fonts::kPaths.size()> kSystemFonts{{
    {"/usr/share/fonts/truetype/play/Play-Regular.ttf", "fonts-play"},
    {"/usr/share/fonts/truetype/play/Play-Bold.ttf", "fonts-play"},
    {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "fonts-bebas-neue"},
    {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
}};

void BakeFonts(Packer& packer) {
    if (packer.Shipped()) return;
    // One index serves both lists, so a path added to `Fonts::kPaths` needs an entry at the same
    // place here.
    for (size_t i = 0; i < kSystemFonts.size(); ++i) {
        const SystemFont& font = kSystemFonts[i];
        if (!fs::exists(font.file)) throw ContentError({font.file}, fmt::format("install {}", font.package));
        packer.WriteResource(fmt::format("{}{}", Fonts::kPaths[i], Fonts::kExtension), ReadFile(font.file));
    }
}

const Baker kFonts("fonts", Stage::Assets, BakeFonts);

}  // namespace
}  // namespace pack
