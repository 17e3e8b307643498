/*
 * Checks what the widgets draw at three depths: the corners of a single shape, the batches and
 * build counts of the composer, and the pixels of a captured picture. Rebuilds runs a frame and
 * composes, so it must be called before the batches are read. ShapeOf goes round the composer and
 * shows what a widget would draw at this moment.
 */
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/drawing/atlas.hpp"
#include "engine/ui/drawing/composer.hpp"
#include "engine/ui/drawing/shape.hpp"
#include "engine/ui/text/glyph_cache.hpp"
#include "support/engine_test.hpp"
#include "support/ui_stage.hpp"

namespace engine::ui {
namespace {

class UiDrawing : public testing::Test, protected support::UiStage {
protected:
    /// How many panels the next frame builds.
    static int Rebuilds() {
        // The count only grows, so the difference covers the frame and the extra Compose after it.
        const int before = Composer::Instance().BuildCount();
        Loop::RunFrame(0.02f);
        Composer::Instance().Compose();
        return Composer::Instance().BuildCount() - before;
    }

    static Shape ShapeOf(const Widget& widget) {
        Shape shape;
        widget.Draw(shape);
        return shape;
    }

    static Color32 PixelAt(const Image& image, Vec2 point) {
        const Vec2 pixel = OnScreen(point);
        // Rows of the image run the other way from the y of OnScreen, hence the flip.
        return image.At(int(pixel.x), image.height - 1 - int(pixel.y));
    }
};

TEST_F(UiDrawing, OnlyAPanelWhoseWidgetsChangedIsRebuilt) {
    Node& window = Open("Gallery");
    window.FindBelow("notice")->SetActive(false);
    EXPECT_GT(Rebuilds(), 0);
    EXPECT_EQ(Rebuilds(), 0);

    auto& story = At<Label>(window, "right/story");
    // Setting the same text again, scrolling, moving the whole window and fading it must not cost
    // a rebuild.
    story.SetText(std::string(story.text()));
    window.FindBelow("ListView")->Get<ScrollView>()->MoveBy({0, 3.3f, 0});
    Place(window, 1.7f, 0);
    SetAlpha(window, 0.5f);
    EXPECT_EQ(Rebuilds(), 0);

    story.SetText("Another tale");
    EXPECT_EQ(Rebuilds(), 1);
    // The colour is written straight into the field, without a setter, and the change is noticed
    // all the same.
    story.color.a = 0.5f;
    EXPECT_EQ(Rebuilds(), 1);
    Place(story, 0, 0);
    EXPECT_EQ(Rebuilds(), 1);
    story.Host().Destroy();
    EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(UiDrawing, AWholeListTakesTwoDrawCallsAndSkipsClippedRows) {
    Open("List");
    Rebuilds();
    ASSERT_EQ(Composer::Instance().batches().size(), 2u);
    // A sliced sprite has nine patches of four corners, so five rows make 180. Rows outside the
    // clip add none.
    constexpr size_t kRowsInView = 5, kCornersInRow = 9 * 4;
    EXPECT_EQ(Composer::Instance().batches().front()->Vertices().size(), kRowsInView * kCornersInRow);
}

TEST_F(UiDrawing, OrderAlphaAndClipsReachThePixels) {
    Box(root(), {}, ViewSize()).color = Color::Rgb(0x000000);
    auto& label = Group(root(), {-300, 0}).Add<Label>();
    label.SetText("WWW");
    // Added after the label at the same place, this box must cover the letters completely.
    Box(root(), {-300, 0}).color = Color::Rgb(0xff0000);

    Node& faded = Group(root(), {300, 0});
    SetAlpha(faded, 0.5f);
    // The clip reaches from 0 to 50 in the group, which is 300 to 350 in the view. So 320 shows
    // white at half strength over black, about 128, and 280 stays black.
    Box(faded, {}).Host().Add<Panel>().SetClip({25, 0}, {50, 100});
    // The view does not show this layer, so the middle of the picture stays black.
    Box(root(), {}).Host().SetLayer(18);

    const Image image = Display::Instance().Capture();
    for (float x = -330; x < -270; ++x) ASSERT_EQ(PixelAt(image, {x, 0}), (Color32{255, 0, 0}));
    EXPECT_NEAR(PixelAt(image, {320, 0}).g, 128, 2);
    EXPECT_EQ(PixelAt(image, {280, 0}).g, 0);
    EXPECT_EQ(PixelAt(image, {}).g, 0);
}

TEST_F(UiDrawing, SlicedBordersKeepTheirSizeAndFillsCutTheShape) {
    Sprite& sprite = Box(root(), {}, {400, 200});
    sprite.SetSprite("panel");
    EXPECT_EQ(ShapeOf(sprite).corners.size(), 9 * 4u);
    // The third corner is the inner one of the first patch, 32 in from both edges whatever the
    // size of the sprite.
    EXPECT_EQ(ShapeOf(sprite).corners[2].position, Vec2(-200 + 32, -100 + 32));

    // A quarter of the width of 400 is 100, which moves the right edge from 200 to -100.
    sprite.SetFillAmount(0.25f);
    EXPECT_EQ(ShapeOf(sprite).corners.back().position.x, -100);

    sprite.SetFill(Fill::Clockwise);
    // A quarter turn clockwise from the top ends at the middle of the right edge.
    EXPECT_LT(glm::distance(ShapeOf(sprite).corners.back().position, Vec2(200, 0)), 0.01f);

    for (const float amount : {0.f, -3.f, NAN}) {
        sprite.SetFillAmount(amount);
        EXPECT_TRUE(ShapeOf(sprite).corners.empty());
    }
}

TEST_F(UiDrawing, AMissingSpriteDrawsNothingAndIsLoggedOnce) {
    for (int i = 0; i < 2; ++i) Box(root(), {}).SetSprite("no_such_sprite");
    Rebuilds();
    EXPECT_TRUE(Composer::Instance().batches().empty());
    // Two sprites ask for the same missing name, but there is one error.
    EXPECT_EQ(support::TakeErrors().size(), 1u);
    EXPECT_THROW(AtlasEntry::Decode("cell 0 1 2"), Error);
    EXPECT_THROW(AtlasEntry::Decode("cell 0 0 0 8 8 0 0 0 0 0 0"), Error);
}

TEST_F(UiDrawing, GlyphsAreDrawnAnewForALargerWindowButTextKeepsItsLayout) {
    auto& label = Group(root()).Add<Label>();
    label.SetText("H");
    const auto glyphHeight = [] {
        Rebuilds();
        const auto corners = Composer::Instance().batches().front()->Vertices();
        // The result is a pair, not a point: the glyph's height in the view and its height in the
        // texture.
        return Vec2(corners[1].position.y - corners[0].position.y, corners[0].uv.y - corners[1].uv.y);
    };
    const Vec2 size = label.size(), small = glyphHeight();
    Display::Instance().Resize({3840, 2160});
    const Vec2 large = glyphHeight();

    EXPECT_EQ(label.size(), size);
    EXPECT_NEAR(large.x, small.x, 1);
    // The window is now three times as high, so the glyph fills about three times the texture
    // height while its size in the view stays the same.
    EXPECT_NEAR(large.y / small.y, 3, 0.3f);
}

TEST_F(UiDrawing, AFullGlyphCacheStartsAfreshAndOlderLabelsAreRebuilt) {
    Group(root()).Add<Label>().SetText("H");
    Rebuilds();
    Node& other = Group(root());
    // With a panel of its own, the flood changes nothing in the panel of the first label, which
    // would otherwise be rebuilt anyway.
    other.Add<Panel>();
    auto& flood = other.Add<Label>();
    std::u32string characters;
    for (char32_t code = U'一'; characters.size() < 60; ++code) characters += code;
    flood.SetText(EncodeUtf8(characters));
    // Sixty different characters at this size are more than the cache can hold, so it begins a new
    // generation.
    flood.SetFontSize(100000);
    Rebuilds();

    EXPECT_GT(GlyphCache::Instance().Generation(), 0u);
    EXPECT_EQ(Rebuilds(), 0);
    auto& twin = Group(root()).Add<Label>();
    twin.SetText("H");
    // The twin is drawn from the cache as it is now. Equal texture coordinates show that the old
    // label was rebuilt and no longer points at its former place.
    EXPECT_EQ(Composer::Instance().batches().front()->Vertices()[0].uv, ShapeOf(twin).corners[0].uv);
}

}  // namespace
}  // namespace engine::ui
