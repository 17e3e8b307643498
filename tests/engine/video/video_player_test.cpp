/*
 * Plays a short clip of a red, a green and a blue frame and checks its timing, its place on the
 * screen and its errors. PlayRedGreenBlue writes the clip and starts it; the tests then run the
 * loop and read pixels back through Bright, whose threshold forgives the small colour shifts of
 * video coding.
 */
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/loop.hpp"
#include "support/engine_test.hpp"
#include "support/video_clip.hpp"

namespace engine {
namespace {

/// The channels that are bright, such as "r" or "gb".
std::string Bright(Color32 color) {
    return std::string(color.r > 200, 'r') + std::string(color.g > 200, 'g') + std::string(color.b > 200, 'b');
}

VideoPlayer& PlayRedGreenBlue() {
    auto& player = Node::Create().Add<VideoPlayer>();
    player.url = "file://" + support::WriteVideoClip({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    player.Play();
    return player;
}

TEST(VideoPlayer, ShowsItsFramesInTimeAndReportsEachLoop) {
    VideoPlayer& player = PlayRedGreenBlue();
    player.loop = true;
    std::string seen;
    player.loopPointReached.Add([&] { seen += "|"; });
    // Starting 0.06 s in keeps each sample away from a frame change, as frames last 0.1 s. Samples
    // 0 to 8 cover three rounds; looping is turned off at sample 7, so the third round ends with
    // its own "|" and sample 9 finds the player stopped.
    Loop::RunFor(0.06f);
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 7) player.loop = false;
        if (player.IsPlaying()) seen += Bright(player.texture()->Pixels().At(16, 4));
        Loop::RunFor(0.1f);
    }
    EXPECT_EQ(seen, "rgb|rgb|rgb|");
}

TEST(VideoPlayer, FitsInsideItsCameraTheRightWayUp) {
    VideoPlayer& player = PlayRedGreenBlue();
    auto& camera = player.Host().Add<Camera>();
    camera.orthographic = true;
    camera.nearClip = -10;
    camera.farClip = 10;
    camera.clear = ClearFlags::SolidColor;
    camera.background = {1, 1, 1};
    player.targetCamera = camera;
    Loop::RunFor(0.06f);

    const Image screen = Display::Instance().Capture();
    // The same column is red at row 100 and dark at row 600, so a picture drawn upside down would
    // fail. Column 270 shows the white background beside the picture.
    EXPECT_EQ(Bright(screen.At(290, 100)), "r");
    EXPECT_EQ(Bright(screen.At(290, 600)), "");
    EXPECT_EQ(Bright(screen.At(270, 100)), "rgb");
}

TEST(VideoPlayer, AMissingOrDamagedFileIsOneErrorThatNamesIt) {
    VideoPlayer& player = PlayRedGreenBlue();
    const std::string whole = ReadFile(support::TestFolder() + "/clip.ogv");
    // The missing file must come first, because each later case writes bad.ogv and leaves it
    // there.
    const std::optional<std::string> contents[] = {std::nullopt, "", "not a video", whole.substr(0, 100)};
    player.url = support::TestFolder() + "/bad.ogv";
    for (const auto& content : contents) {
        if (content) WriteFile(player.url, *content);
        player.Play();
        Loop::RunFor(0.2f);
        EXPECT_FALSE(player.IsPlaying());
        const std::vector<std::string> errors = support::TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("bad.ogv"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
