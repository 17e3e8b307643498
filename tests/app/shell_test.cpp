/*
 * Drives the shell's windows, scenes, camera, effects, sounds and video in a running engine and
 * checks the nodes that result. The Shell fixture starts the game before each of its tests. The
 * tests set something going and, where it takes time, run frames through Loop before they look
 * again, so what they expect hangs on how much engine time has passed.
 */
#include <gmock/gmock.h>

#include "app/scenes/shell_scenes.hpp"
#include "app/windows/window_register.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/kit.hpp"
#include "framework/assets/bundle_layout.hpp"
#include "framework/camera/main_camera_manager.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/effects/effect_util.hpp"
#include "framework/effects/pooled_behaviours.hpp"
#include "framework/effects/ui_raw_image_effect.hpp"
#include "framework/effects/video_player_manager.hpp"
#include "framework/scenes/scenes_manager.hpp"
#include "framework/windows/windows_manager.hpp"
#include "support/bundles.hpp"
#include "support/engine_test.hpp"
#include "support/start_up.hpp"
#include "support/video_clip.hpp"

namespace Tolvane {
namespace {

using namespace Loomkit;
using engine::Loop;

struct Shell : testing::Test {
    // A fatal failure here keeps the test body from running on a game that did not start.
    void SetUp() override { ASSERT_TRUE(support::StartUp()); }

    // The window must already be in the scene. Texts come in the order of the tree, which
    // ElementsAre relies on.
    static std::vector<std::string> TextsShownIn(std::string_view window) {
        std::vector<std::string> texts;
        for (const auto& label : Node::FindInScene(window)->GetAllInTree<engine::ui::Label>())
            texts.push_back(label->text());
        return texts;
    }
};

TEST_F(Shell, EachSystemTipRisesAndEndsByItself) {
    WindowsManager& windows = WindowsManager::Instance();
    windows.ShowWindow(WindowsType::SystemTips, std::string("first"));
    Loop::RunFor(1);
    windows.ShowWindow(WindowsType::SystemTips, std::string("second"));
    EXPECT_THAT(TextsShownIn("SystemTipsWindow"), testing::ElementsAre("first", "second"));
    // Ten seconds outlast both tips, so the third then stands alone.
    Loop::RunFor(10);
    windows.ShowWindow(WindowsType::SystemTips, std::string("third"));
    EXPECT_THAT(TextsShownIn("SystemTipsWindow"), testing::ElementsAre("third"));

    windows.DisposeWindows();
    Loop::RunFor(10);
    EXPECT_FALSE(Node::FindInScene("SystemTipsWindow"));
    // A disposed manager throws instead of opening windows again.
    EXPECT_THROW(windows.ShowWindow(WindowsType::StartGame), Error);
}

TEST_F(Shell, AShownWindowFollowsTheLanguageWhichFallsBackOnEnglishAndIsKept) {
    WindowsManager::Instance().ShowWindow(WindowsType::Loading);
    for (const auto& [language, text] :
         {std::pair{LanguageEnum::Simplified, "加载中..."}, {LanguageEnum::Thai, "Loading..."}}) {
        LanguageManager::Instance().SetLanguageEnum(language);
        EXPECT_THAT(TextsShownIn("LoadingWindow"), testing::Contains(text));
    }
    // The restart shows that the choice was stored: Thai itself is kept, not the English it fell
    // back on.
    support::RestartEngine();
    EXPECT_EQ(LanguageManager::Instance().LanguageEnum(), LanguageEnum::Thai);
}

TEST_F(Shell, ASceneIsLoadedOnceAndTheShellOutlivesIt) {
    ScenesManager& scenes = ScenesManager::Instance();
    scenes.ShowScene(ScenesType::MazeScene);
    Loop::RunFor(2);
    // A probe made in the maze's level: its Ref turns false once that level is unloaded. Showing
    // the maze again, and then the guide, must leave it alive; home must not.
    const Ref<Node> inTheMaze = Node::Create();
    scenes.ShowScene(ScenesType::MazeScene);
    scenes.ShowScene(ScenesType::GuideScene);
    Loop::RunFor(2);
    EXPECT_TRUE(inTheMaze);

    scenes.ShowScene(ScenesType::HomeScene);
    Loop::RunFor(2);
    EXPECT_FALSE(inTheMaze);
    EXPECT_EQ(scenes.CurrentScene()->Type(), ScenesType::HomeScene);
    EXPECT_TRUE(Node::FindInScene("Canvas"));
}

TEST_F(Shell, TheCameraFollowsAndAShakeEndsAtRest) {
    const MainCameraManager& cameras = MainCameraManager::Instance();
    Node& target = Node::Create();
    cameras.SetTarget(Ref<Node>(target));
    target.SetLocalPosition({4, 2, 9});
    cameras.Shake(1, 0.5f, 2, 0);
    std::set<float> jolts;
    for (int frame = 0; frame < 100; ++frame) {
        Loop::RunFrame(0.02f);
        jolts.insert(cameras.MainCamera()->Host().LocalPosition().x);
    }
    // A set keeps each offset once, so 100 frames come down to three: a jolt to either side and
    // rest.
    EXPECT_THAT(jolts, testing::ElementsAre(-0.5f, 0, 0.5f));
    // The follow takes x and y from the target and leaves depth alone: (4, 2, 9) brings the camera
    // to (4, 2, 0).
    EXPECT_LT(glm::distance(cameras.MainCamera()->Host().Position(), Vec3(4, 2, 0)), 0.01f);
}

TEST_F(Shell, AnEffectReturnsToThePoolWhenItHasPlayed) {
    const auto first = Effect::Util::Play(1, {}, {});
    // The first is still playing, so a second call must take another effect.
    EXPECT_NE(Effect::Util::Play(1, {}, {}), first);
    Loop::RunFor(2);
    EXPECT_FALSE(first->Host().IsActive());
    EXPECT_EQ(Effect::Util::Play(1, {}, {}), first);
}

TEST_F(Shell, ASoundHasANodeOfItsOwnUntilItHasPlayed) {
    constexpr int kClick = 1001;
    AudioUtil::Play(kClick);
    const Ref<Node> speaker = Node::FindInScene("AudioObject");
    ASSERT_TRUE(speaker);
    Loop::RunFor(2);
    EXPECT_FALSE(speaker->IsActive());
    AudioUtil::Play(kClick);
    EXPECT_TRUE(speaker->IsActive());
}

TEST_F(Shell, AZoomCannotBeSetWhileItGlides) {
    Node& rig = Node::Create();
    const auto& camera = rig.Add<engine::Camera>();
    rig.Add<CameraOrthographicSizeBehaciour>();
    Loop::RunFor(0.1f);
    CameraOrthographicSize::Handler::Run(4);
    CameraOrthographicSize::Handler::RunTween(8, 1);
    CameraOrthographicSize::Handler::Run(20);
    // The glide from 4 has begun but no frame has run, and the call with 20 was ignored; after 1.1
    // seconds the one-second glide has ended at 8.
    EXPECT_EQ(camera.orthographicSize, 4);
    Loop::RunFor(1.1f);
    EXPECT_EQ(camera.orthographicSize, 8);
}

TEST(RawImageEffect, PlaysOnAStageOfItsOwnAndShowsAsAPicture) {
    const auto sparkle =
        engine::Bundle::Open(support::ShippedFolder() + "prefabs/effect/sparkle.ab", BundleLayout::kLeadingBytes);
    // Bundles are packaged before the start, which is why this test stands outside the fixture,
    // whose SetUp would start the game first.
    support::PackageBundles({{"prefabs/effect_ui/sparkle.prefab", sparkle.assets().begin()->second}});
    ASSERT_TRUE(support::StartUp());
    Node& frame = Node::Create();
    frame.Add<engine::canvas::RectTransform>().sizeDelta = {64.5f, 32};

    UIRawImageEffect effect(frame, "sparkle", {0, 0, 5});
    const Ref<Node> stage = Node::FindInScene("UIEffectCamera");
    const auto picture = frame.Get<engine::ui::Picture>();
    EXPECT_EQ(stage->At("sparkle").Position(), Vec3(-5000, -5000, -4975));
    // Camera and picture share one texture, whose width drops the fraction: 64.5 gives 64.
    EXPECT_EQ(picture->texture().Get(), stage->Get<engine::Camera>()->target.Get());
    EXPECT_EQ(picture->texture()->Width(), 64);

    effect.Hide();
    EXPECT_FALSE(stage->IsActive() || picture->IsEnabled());
    effect.Dispose();
    Loop::RunFor(0.1f);
    EXPECT_FALSE(stage);
}

TEST_F(Shell, AVideoLoopsOnACameraOfItsOwn) {
    int loops = 0;
    const VideoPlayerManager& videos = VideoPlayerManager::Instance();
    const std::string clip = support::WriteVideoClip({{1, 0, 0}, {0, 1, 0}});
    const auto player = videos.Play(
        clip, [&](auto&) { ++loops; }, 1, engine::VideoRenderMode::CameraFarPlane);
    Loop::RunFor(0.7f);
    EXPECT_EQ(loops, 3);
    // The camera draws the layer of the player's node and no other.
    EXPECT_EQ(player->targetCamera->cullingMask, engine::MaskOf(player->Host().Layer()));
    EXPECT_FALSE(videos.Play(nullptr, clip, nullptr, 1, engine::VideoRenderMode::Texture));
}

}  // namespace
}  // namespace Tolvane
