/*
 * Checks the camera's behaviours in a running game: following a target, giving way to an effect,
 * shaking, gliding in for a close-up, and turning a click into a point on the ground. The fixture
 * puts the follow and shake components on one camera node and a target at (30, 0, 40). Tests
 * advance the loop by game time and compare positions, so the expected numbers derive from that
 * target.
 */
#include "engine/render/camera.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/camera/camera_effect.hpp"
#include "game/base/camera/camera_shake.hpp"
#include "game/base/constants.hpp"
#include "game/base/utils/course_path_line.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using engine::Loop;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class Cameras : public testing::Test {
protected:
    Cameras() {
        camera.Add<CameraShake>();
        shakes.SetCamera(camera);
        follow.target = target;
        follow.lookAtOffset = 1;
        target.SetPosition({30, 0, 40});
    }

    /// The heights that the camera goes through in a second, in hundredths above the present one.
    std::vector<int> Jolts() {
        const float start = camera.Position().y;
        std::vector<int> heights{0};
        for (int frame = 0; frame < 50; ++frame) {
            Loop::RunFrame(engine::Time::kFixedStep);
            const int height = static_cast<int>(std::lround((camera.Position().y - start) * 100));
            if (height != heights.back()) heights.push_back(height);
        }
        return heights;
    }

    // Members are built in order, so the game exists before the nodes below are created.
    support::RunningGame game;
    Node& target = Node::Create("Player");
    Node& camera = Node::Create("Camera");
    CameraFollow& follow = camera.Add<CameraFollow>();
    CameraShakeManager& shakes = CameraShakeManager::Instance();
};

TEST_F(Cameras, BothKindsOfFollowReachTheOffsetAndIgnoreAJump) {
    for (const bool sticks : {false, true}) {
        follow.staticOffset = sticks;
        // The second round starts with what the first one left, so target and camera are put back.
        target.SetPosition({30, 0, 40});
        follow.SetPosition(Vec3(0, 10, -8));
        follow.SetPosition(target);
        target.SetPosition({35, 3, 42});
        Loop::RunFor(0.1f);
        // After a tenth of a second only the static offset has arrived; the other kind is still on
        // its way. The goal has x = 35 + 0 and z = 42 - 8.
        EXPECT_EQ(glm::distance(camera.Position(), Vec3(35, 11, 34)) < 0.01f, sticks);
        Loop::RunFor(2);
        EXPECT_THAT(camera.Position(), IsNear(Vec3(35, 11, 34)));
        EXPECT_THAT(camera.Forward(), IsNear(glm::normalize(target.Position() - camera.Position())));
    }
}

TEST_F(Cameras, AnEffectTakesThePlaceOfFollowingUntilItEnds) {
    follow.DoEffect([&] { camera.SetPosition({1, 2, 3}); });
    Loop::RunFor(1);
    EXPECT_EQ(camera.Position(), Vec3(1, 2, 3));
    follow.EndEffect();
    Loop::RunFor(2);
    // No offset was set here, so the camera settles at the default (7, 9, 7) from the target.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(37, 9, 47)));
}

TEST_F(Cameras, AShakeGoesToAndFroAndOnlyASkillsShakeReplacesIt) {
    // With nothing to follow, only the shake moves the camera.
    follow.target = nullptr;
    shakes.Play(5, XYZ::Y, 0.3f, 0.1f, 0);
    shakes.Play(3, XYZ::Y, 2, 0.1f, 0);
    // Heights of 30 come from the first shake's 0.3. The second would have shown 200, so it was
    // turned away.
    EXPECT_THAT(Jolts(), testing::ElementsAre(0, 30, 0, 30, 0));
    EXPECT_FALSE(follow.isShake);

    shakes.Play(0, XYZ::Y, 0.3f, 0.1f, 0);
    shakes.Play(2, XYZ::Y, 0.5f, 0.1f, 1205);
    // Nothing of the 0.3 shake is left: the one carrying 1205 took over at once.
    EXPECT_THAT(Jolts(), testing::ElementsAre(0, -50, 0));
}

TEST_F(Cameras, AClickOnTheGroundMovesTheMarkerAndSendsTheTravellerAfterIt) {
    follow.target = nullptr;
    camera.Add<engine::Camera>();
    camera.SetPosition({6, 10, -6});
    camera.LookAt({6, 0, 4});
    Node& ground = Node::Create("Ground");
    ground.tag = Tags::TERRAIN;
    ground.Add<engine::BoxCollider>().size = {100, 0, 100};
    auto& course = camera.Add<CoursePathLine>();
    course.target = Node::Create("Marker");
    course.go = Node::Create("Traveller");

    engine::Input::Instance().PressTouch(0, {640, 360});
    Loop::RunFor(0.5f);
    // The touch falls where the camera looks, at (6, 0, 4), and the marker rests 0.1 above the
    // ground.
    EXPECT_THAT(course.target->Position(), IsNear(Vec3(6, 0.1f, 4)));
    EXPECT_GT(course.go->Position().y, 2);
    Loop::RunFor(1);
    EXPECT_THAT(course.go->Position(), IsNear(Vec3(6, 0, 4)));
}

TEST_F(Cameras, ACloseUpGlidesInSlowsTimeAndHandsTheCameraBack) {
    camera.Add<EffectCameraControll>();
    CameraEffect& hub = CameraEffect::Instance();
    hub.RunShowEffect(target, true, Direction::RIGHT, true, {4, 3, 4}, 0.5f);
    Loop::RunFor(0.4f);
    // To the right of the target by 4 and up by 3: (30 + 4, 0 + 3, 40).
    EXPECT_THAT(camera.Position(), IsNear(Vec3(34, 3, 40)));
    EXPECT_EQ(engine::Time::Scale(), 0.5f);

    hub.RunHideEffect();
    hub.RunShowEffect(target, false);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(follow.isShake);
    hub.RunShowEffect(target);
    EXPECT_THAT(camera.Position(), IsNear(Vec3(30, 3, 36)));
}

}  // namespace
}  // namespace nightreap
