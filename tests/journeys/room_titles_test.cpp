#include <gtest/gtest.h>

#include <set>

#include "battle/home/room_objects.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "home_room_journey.hpp"
#include "hud/core/floating/home_object_title.hpp"

namespace nightreap {
namespace {

class RoomTitles : public HomeRoomJourney, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override { screen = GetParam(); }

    /// The room's objects that show whole on the screen, and their titles too.
    std::set<std::string> WholeInView() const {
        const engine::Camera& camera = *engine::Camera::Main();
        const Vec2 screen = engine::ScreenSize();
        const auto within = [&](Vec2 point) { return point == glm::clamp(point, Vec2(0), screen); };
        std::set<std::string> whole;
        for (const RoomObject& object : kRoomObjects) {
            bool shown = true;
            for (const auto& renderer : Find(object.name)->GetAllInTree<engine::Renderer>()) {
                const engine::Bounds bounds = renderer->WorldBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 at = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
                    // Across only: the pan moves nothing up or down.
                    const float x = camera.WorldToScreen(at).x;
                    shown &= x >= 0 && x <= screen.x;
                }
            }
            Node& plate = HomeScene::Current()->titleList.At(object.titleKey)->Host().At("plate");
            const Vec2 middle = ui::ScreenPointOf(plate).value();
            const Vec2 half = ui::At<ui::Sprite>(plate).size() * ui::PixelsPerUnit() / 2.f;
            if (shown && within(middle - half) && within(middle + half)) whole.insert(object.name);
        }
        return whole;
    }
};

TEST_P(RoomTitles, ThePanShowsEachObjectWholeWithItsTitle) {
    support::StageSave({.level = 20});
    GoHome();
    // From one end to the other, a unit at a time, as far as a finger gets.
    DragFrom(engine::ScreenSize() / 2.f, {-2000, 0}, 0.5f);
    Wait(3);
    Snap("right-end");
    std::set<std::string> seen = WholeInView();
    for (float before = CameraX() - 1; CameraX() > before + 0.01f;) {
        before = CameraX();
        DragFrom(engine::ScreenSize() / 2.f, {100, 0}, 0.3f);
        Wait(2);
        seen.merge(WholeInView());
    }
    Snap("left-end");
    for (const RoomObject& object : kRoomObjects) EXPECT_TRUE(seen.contains(object.name)) << object.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomTitles,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                         glm::ivec2(1680, 720)));

}  // namespace
}  // namespace nightreap
