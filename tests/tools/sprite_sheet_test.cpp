/*
 * Checks how SVG groups become images and how images are packed onto atlas pages. Parsing comes
 * first and is where bad drawings are refused; rendering follows, with the definitions that the
 * groups refer to. The atlas test makes its own plain images.
 */
#include <gmock/gmock.h>

#include "pack/sprites/atlas_builder.hpp"
#include "pack/sprites/svg_sheet.hpp"

namespace pack {
namespace {

using engine::Color32;
using engine::Image;

SvgSheet SheetOf(const std::string& body) {
    return SvgSheet::Parse("sheet.svg", "<svg xmlns='http://www.w3.org/2000/svg' data-size='8 4'>\n" + body + "</svg>");
}

TEST(SvgSheet, DrawsEachGroupAloneWithSharedDefinitions) {
    const SvgSheet sheet = SheetOf(
        "<g id='a' data-also='b' data-border='2 1'><use href='#half' fill='red' opacity='.5'/></g>"
        "<g id='c' data-size='6' data-scale='1'><g id='inner'><use href='#half' x='4' fill='blue'/></g></g>");
    const std::vector<Image> images = sheet.Render("<path id='half' d='M0 0h4v4H0z'/>");

    ASSERT_EQ(images.size(), 2u);
    EXPECT_THAT(sheet.drawings[0].names, testing::ElementsAre("a", "b"));
    EXPECT_EQ(sheet.drawings[0].border, glm::ivec4(2, 1, 2, 1));
    EXPECT_EQ(glm::ivec2(images[0].width, images[0].height), glm::ivec2(16, 8));
    // The path spans 4 of 8 units, which is pixels 0 to 7 of 16, so this is its last column. An
    // opacity of .5 gives 127.5, rounded to 128.
    EXPECT_EQ(images[0].At(7, 7), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(images[0].At(8, 7), (Color32{255, 0, 0, 0})) << "a clear pixel takes its neighbour's colour";
    // The path is moved to x=4 here, so colour at 0 would have leaked in from the first drawing.
    EXPECT_EQ(images[1].At(0, 0).a, 0);
    EXPECT_EQ(images[1].At(5, 0), (Color32{0, 0, 255, 255}));
}

TEST(SvgSheet, RefusesBadDrawingsWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g/>", "needs an id"},
        {"<g id='a' data-size='0 4'/>", "data-size"},
        {"<g id='a' data-size='5000'/>", "data-size"},
        {"<g id='a' data-size='wide'/>", "wide"},
        {"<g id='a' data-border='4 0'/>", "no middle"},
        {"<g id='a' data-border='1 1 1'/>", "one, two or four"},
        {"<g id='a'><path></g>", "path"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { SheetOf(bad.first); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("sheet.svg:2:"), testing::HasSubstr(bad.second))));
    }
}

TEST(AtlasPages, KeepsEveryImageWholeAndSpillsOntoFurtherPages) {
    std::vector<Image> images;
    // The index goes into red to tell the images apart. Sizes vary with it: number 23 is 90 + 713
    // % 700 = 103 wide.
    for (int i = 0; i < 40; ++i) images.push_back(Image::Filled(90 + i * 31 % 700, 40 + i * 57 % 900, {uint8_t(i)}));
    std::vector<const Image*> pointers;
    // Pointers are taken once the vector has stopped growing, since growth would move the images.
    for (const Image& image : images) pointers.push_back(&image);

    const AtlasPages atlas = AtlasPages::Of(pointers);
    EXPECT_GT(atlas.pages.size(), 1u);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& [page, corner] = atlas.spots[i];
        // One pixel beyond each corner, which filtering reads too.
        for (const int x : {-1, images[i].width}) {
            // These pixels lie diagonally outside the image yet must hold its own index, so
            // neighbours cannot share a border pixel.
            for (const int y : {-1, images[i].height}) EXPECT_EQ(atlas.pages[page].At(corner.x + x, corner.y + y).r, i);
        }
    }
}

}  // namespace
}  // namespace pack
