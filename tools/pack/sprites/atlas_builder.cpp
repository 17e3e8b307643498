/*
 * Packs images into shelves, rows whose images share a top edge, and stacks the shelves down pages
 * of one fixed width. AtlasPages::Of first gives each image a spot, then makes every page as high
 * as its shelves need, and only then pastes the pixels. The shelves and page heights that ShelfFor
 * updates live in Of, for one call.
 */
#include "pack/sprites/atlas_builder.hpp"

#include <algorithm>
#include <numeric>

namespace pack {
namespace {

using engine::Image;

/// The largest texture that every OpenGL ES 3 device takes.
constexpr int kPageSide = 2048;
/// An image's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int kMargin = 2;

struct Shelf {
    int page, top;
    int used = 0;
};

/// The first shelf with room, or a new one. Images must come tallest first.
Shelf& ShelfFor(std::vector<Shelf>& shelves, std::vector<int>& pageHeights, glm::ivec2 size) {
    // The height needs no check: a shelf is as high as its first image, and with the tallest first
    // none that follows is higher.
    const auto found =
        std::ranges::find_if(shelves, [&](const Shelf& each) { return each.used + size.x <= kPageSide; });
    if (found != shelves.end()) return *found;

    auto page = std::ranges::find_if(pageHeights, [&](int height) { return height + size.y <= kPageSide; });
    if (page == pageHeights.end()) page = pageHeights.insert(page, 0);
    // The old page height becomes the shelf's top, and the page grows by the image: a page 504
    // high that takes an image of 104 gives top 504 and height 608.
    return shelves.emplace_back(Shelf{int(page - pageHeights.begin()), std::exchange(*page, *page + size.y)});
}

// `corner` is where the image's own first pixel lands, so writing starts kMargin before it. The
// clamp needs an image of at least one pixel a side.
void Paste(const Image& image, Image& page, glm::ivec2 corner) {
    for (int y = -kMargin; y < image.height + kMargin; ++y) {
        for (int x = -kMargin; x < image.width + kMargin; ++x) {
            page.At(corner.x + x, corner.y + y) =
                image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
}

}  // namespace

AtlasPages AtlasPages::Of(const std::vector<const Image*>& images) {
    std::vector<size_t> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return images[i]->height; });

    AtlasPages atlas{.spots = std::vector<Spot>(images.size())};
    std::vector<Shelf> shelves;
    std::vector<int> pageHeights;
    for (const size_t i : tallestFirst) {
        const glm::ivec2 size = glm::ivec2(images[i]->width, images[i]->height) + 2 * kMargin;
        Shelf& shelf = ShelfFor(shelves, pageHeights, size);
        atlas.spots[i] = {shelf.page, glm::ivec2(shelf.used, shelf.top) + kMargin};
        shelf.used += size.x;
    }

    for (const int height : pageHeights) atlas.pages.push_back(Image::Filled(kPageSide, height, {0, 0, 0, 0}));
    for (size_t i = 0; i < images.size(); ++i) {
        Paste(*images[i], atlas.pages[atlas.spots[i].page], atlas.spots[i].corner);
    }
    return atlas;
}

}  // namespace pack
