/*
 * Bakes a tiny set of assets, loads the yard level from it and judges the renderer by the colours
 * of captured pixels, along with draw counts, visibility and particle counts. SeenAt turns a world
 * point into a pixel through the main camera, so tests can name places in the yard instead of
 * screen coordinates. Each test gets the level loaded anew by SetUp.
 */
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/screen_fade.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A grey yard seen from straight above, with a tower in its middle whose shadow falls toward +x, and a red lamp.
class Rendering : public testing::Test {
protected:
    void SetUp() override {
        // Everything below loads what is baked here, so a baking error ends the test at once.
        ASSERT_THAT(support::Bake({{"layers.txt", "8 GUI\n"},
                                   {"templates/Cube.yaml", "use: models/cube"},
                                   {"models/yard.yaml", R"(
models:
  cube: {box: 2, color: a0a0a0}
  yard:
    scenery: true
    color: a0a0a0
    shapes: [{plate: [30, 30]}, {box: [2, 4, 2], on: [0, 0, 0]}, {lamp: [3, 2], at: [-8, 1, 0], color: ff0000}]
)"},
                                   {"levels/yard.yaml", R"(
- {Lighting: {sunAngles: [45, 90], sun: "#ffffff", sky: "#606060", ground: "#606060"}}
- use: models/yard
- {name: eye, tag: MainCamera, at: [0, 30, 0], rotate: [90, 0, 0], Camera: {hiddenLayers: [GUI]}}
)"}}),
                    testing::IsEmpty());
        Display::Instance().Resize({720, 720});
        Levels::LoadNow("yard");
    }

    // Takes a new capture on every call, so changes made just before are in the picture, and the
    // draw counts afterwards belong to it.
    static Color32 SeenAt(Vec3 point) {
        const Image image = Display::Instance().Capture();
        const Vec2 pixel = Vec2(Camera::Main()->WorldToViewport(point)) * Vec2(image.width, image.height);
        // Viewport y counts up from the bottom while image rows count down from the top, so the
        // row is flipped. In an image 720 high, y = 0 is row 719.
        return image.At(int(pixel.x), image.height - 1 - int(pixel.y));
    }

    static MeshRenderer& Cube(Vec3 at) {
        // The quaternion takes w first, so this is no rotation.
        return *Instantiate(*Template::Load("Cube"), at, Quat(1, 0, 0, 0)).Get<MeshRenderer>();
    }
};

TEST_F(Rendering, SceneryCastsShadowsAndLampsColourTheGroundAndThoseWhoPass) {
    // The tower is 4 high and the sun stands at 45 degrees, so the shadow reaches from x = 1 to
    // about 5. The second point mirrors the first on the sunlit side.
    EXPECT_LT(SeenAt({3.5f, 0, 0}).g, SeenAt({-3.5f, 0, 0}).g * 0.7);
    const Color32 pool = SeenAt({-8, 0, 0});
    EXPECT_GT(pool.r, pool.g + 40);

    Cube({-8, 1, 0});
    // A cube of side 2 centred at height 1 has its top at 2, which is the face the camera looks
    // down on.
    const Color32 passer = SeenAt({-8, 2, 0});
    EXPECT_GT(passer.r, passer.g + 20);
}

TEST_F(Rendering, ATintIsOneRenderersOwnAndACameraSkipsHiddenLayersAndWhatIsOutOfView) {
    Cube({-5, 1, 6}).material.color = {1, 0, 0, 1};
    MeshRenderer& plain = Cube({5, 1, 6});
    // Both cubes come from the same template, so a tint that leaked into shared data would redden
    // the second as well.
    const Color32 tinted = SeenAt({-5, 2, 6}), other = SeenAt({5, 2, 6});
    EXPECT_GT(tinted.r, 2 * tinted.g);
    EXPECT_NEAR(other.r, other.g, 5);
    const int calls = Stage::Instance().LastCounts().calls;

    plain.Host().SetLayer(8);
    const MeshRenderer& far = Cube({60, 1, 0});
    Loop::RunFrame(0.02f);
    Display::Instance().Capture();
    // Exactly one call fewer means that the hidden cube is no longer drawn and the distant one
    // never was.
    EXPECT_EQ(Stage::Instance().LastCounts().calls, calls - 1);
    EXPECT_FALSE(plain.IsSeen() || far.IsSeen());
}

TEST_F(Rendering, TheFadeCoversTheWorldButNotALaterOrthographicCamera) {
    Camera& overlay = Node::Create().Add<Camera>();
    overlay.orthographic = true;
    overlay.orthographicSize = 10;
    overlay.depth = 1;
    // Clearing only depth keeps the faded picture beneath, and the later camera adds its one cube
    // on top.
    overlay.clear = ClearFlags::Depth;
    overlay.cullingMask = MaskOf(8);
    Cube({0, 0, 5}).Host().SetLayer(8);
    ScreenFade::Instance().amount = 1;
    EXPECT_EQ(SeenAt({8, 0, 8}), (Color32{0, 0, 0}));
    // The cube stands straight ahead of the overlay camera and so fills the middle of the screen,
    // where the main camera sees the origin. The point at 8, 8 lies outside it and shows the fade
    // alone.
    EXPECT_GT(SeenAt({0, 0, 0}).g, 60);
}

TEST_F(Rendering, ScreenAndWorldPointsConvertBothWays) {
    Camera& camera = *Camera::Main();
    camera.viewport = {0.5f, 0, 0.5f, 1};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The camera fills the right half of the screen, so its middle is at 0.5 + 0.5 / 2 = 0.75
        // of the width. The third coordinate is the distance from the camera, 30 for the origin.
        EXPECT_LT(glm::distance(camera.WorldToScreen({}), Vec3(ScreenSize() * Vec2(0.75f, 0.5f), 30)), 0.01f);
        const Vec3 point(0.3f, 2, -0.7f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(point)), point), 0.001f);
    }
}

TEST_F(Rendering, ParticlesPlayOutAfterAStopAndGoAtAClear) {
    auto& sparks = Node::Create().Add<ParticleSystem>();
    sparks.Host().SetPosition({0, 1, -6});
    sparks.loop = true;
    sparks.rate = 20;
    sparks.size = Vec2(3);
    sparks.colors = {{0, 0, 1, 1}};
    Loop::RunFor(2);
    // At 20 a second, 10 alive at once means that each lives about half a second. Two seconds are
    // plenty to reach that balance.
    EXPECT_NEAR(sparks.ParticleCount(), 10, 1);
    EXPECT_EQ(SeenAt({0, 1, -6}).b, 255);

    sparks.Stop();
    Loop::RunFor(0.2f);
    // Stopping ends only the emission, so the system counts as playing until its last particle
    // dies, between 0.2 and 0.6 s later.
    EXPECT_TRUE(sparks.IsPlaying());
    Loop::RunFor(0.4f);
    EXPECT_FALSE(sparks.IsPlaying());

    sparks.Play();
    Loop::RunFor(0.4f);
    sparks.Clear();
    // No frame runs after Clear, so the particles must be gone at once.
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(Rendering, ADamagedOrMissingModelIsOneErrorThatNamesIt) {
    const std::string folder = support::TestFolder() + "/baked/resources/Models/";
    const std::string whole = *ReadFileIfExists(folder + "cube.glb");
    WriteFile(folder + "torn.glb", whole.substr(0, whole.size() / 2));
    // Each name is asked for twice but may log only one error, so a failed load has to be
    // remembered.
    for (const char* name : {"torn", "torn", "absent", "absent"}) EXPECT_FALSE(Mesh::Load(name));
    EXPECT_THAT(support::TakeErrors(), ElementsAre(HasSubstr("torn.glb"), HasSubstr("absent")));
}

}  // namespace
}  // namespace engine
