#include <gmock/gmock.h>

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

/// The windows that the room's objects open, by object; none for one that only says something.
const std::map<std::string, std::string> kWindowOf{
    {"shubao01", "BagBgWindow"},
    {"wangge01", "WeaponWindow"},
    {"qiangba", "SkillWindow"},
    {"gongzuotai01", "EquipPolishWindow"},
    {"ditu01", "WorldMap"},
    {"zuozi02", "BetWindow"},
    {"jiazi01", "MaterialWindow"},
    {"beizi01", "FriendWindow"},
    {"daojuxiangzi", "SelEquipStrenWindow"},
    {"yifugui01", "TuJianWindow"},
    {"shadai01", ""},
};

class RoomTitles : public HomeRoomJourney, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override { screen = GetParam(); }

    /// The titles are made in the order of the room's objects.
    static std::string TitleOf(const RoomObject& object) {
        return fmt::format("HUDText_[{}]", &object - kRoomObjects.data());
    }

    /// What a tap there did: the window that it opened and the tip that it gave. It leaves the room as it was.
    std::pair<std::string, std::string> Answer(const std::function<void()>& tap) {
        tap();
        Wait(0.5f);
        // Friends live on a server, which a journey alone has not got.
        if (IsShown("NetErrorWindow")) Tap("NetErrorWindow/btnCancel");
        std::string window;
        for (const auto& [object, name] : kWindowOf) {
            if (!name.empty() && IsShown(name)) window = name;
        }
        const std::string tip = IsShown("FlowFontTips") ? Text("FlowFontTips") : "";
        if (window == "WorldMap") {
            Tap("WorldMap/closeBtn");
        } else if (!window.empty()) {
            Tap("MainInfoWindow/btnBack");
        }
        if (!window.empty()) AwaitGone(window);
        if (!tip.empty()) AwaitGone("FlowFontTips");
        return {window, tip};
    }

    /// The room's objects that show whole on the screen, with their titles and what goes with them.
    std::set<std::string> WholeInView() const {
        const engine::Camera& camera = *engine::Camera::Main();
        const Vec2 screen = engine::ScreenSize();
        const auto within = [&](Vec2 point) { return point == glm::clamp(point, Vec2(0), screen); };
        const auto isWhole = [&](std::string_view name) {
            for (const auto& renderer : Find(name)->GetAllInTree<engine::Renderer>()) {
                const engine::Bounds bounds = renderer->WorldBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 at = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
                    // Across only: the pan moves nothing up or down.
                    const float x = camera.WorldToScreen(at).x;
                    if (x < 0 || x > screen.x) return false;
                }
            }
            return true;
        };
        std::set<std::string> whole;
        for (const RoomObject& object : kRoomObjects) {
            Node& plate = HomeScene::Current()->titleList.At(object.titleKey)->Host().At("plate");
            const Vec2 middle = ui::ScreenPointOf(plate).value();
            const Vec2 half = ui::At<ui::Sprite>(plate).size() * ui::PixelsPerUnit() / 2.f;
            if (isWhole(object.name) && (!object.companion || isWhole(object.companion)) && within(middle - half) &&
                within(middle + half)) {
                whole.insert(object.name);
            }
        }
        return whole;
    }

    /// From one end of the room to the other, a quarter of a unit at a time, as far as a finger gets.
    void ExpectEachObjectWholeOnAPan() {
        DragFrom(engine::ScreenSize() / 2.f, {-2000, 0}, 0.5f);
        Wait(3);
        Snap("right-end");
        std::set<std::string> seen = WholeInView();
        for (float before = CameraX() - 1; CameraX() > before + 0.01f;) {
            before = CameraX();
            DragFrom(engine::ScreenSize() / 2.f, {25, 0}, 0.3f);
            Wait(2);
            seen.merge(WholeInView());
        }
        Snap("left-end");
        for (const RoomObject& object : kRoomObjects) EXPECT_TRUE(seen.contains(object.name)) << object.name;
    }
};

TEST_P(RoomTitles, EachTitleOpensWhatItsObjectOpens) {
    support::StageSave({.level = 20});
    GoHome();
    for (const RoomObject& object : kRoomObjects) {
        SCOPED_TRACE(object.name);
        PanTo(object.name);
        ASSERT_EQ(Text(TitleOf(object) + "/txtTitle"), TextOf(object.titleKey));
        const auto [window, tip] = Answer([&] { Tap(TitleOf(object)); });
        EXPECT_EQ(window, kWindowOf.at(object.name));
        EXPECT_EQ(tip, window.empty() ? TextOf("WAITTING_FUNCTION") : "");
    }
}

TEST_P(RoomTitles, TheTitleOfALockedObjectSaysWhatTheObjectSays) {
    support::StageSave();
    GoHome();
    int locked = 0;
    for (const RoomObject& object : kRoomObjects) {
        SCOPED_TRACE(object.name);
        PanTo(object.name);
        const auto ofObject = Answer([&] { Tap(object.name); });
        EXPECT_EQ(Answer([&] { Tap(TitleOf(object)); }), ofObject);
        locked += ofObject.first.empty() && ofObject.second.starts_with("Opens at level");
    }
    EXPECT_GE(locked, 5) << "a new player has most of the room still locked";
}

TEST_P(RoomTitles, ThePanShowsEachObjectWholeWithItsTitleAndWhatGoesWithIt) {
    support::StageSave({.level = 20});
    GoHome();
    ExpectEachObjectWholeOnAPan();
}

TEST_P(RoomTitles, ThePanShowsWholeATitleWiderThanItsObject) {
    // No title of the room is wider than its object; were one so, the camera would have to go further for it.
    screen = GetParam() + glm::ivec2(100, 0);
    support::StageSave({.level = 20});
    GoHome();
    for (const auto& [key, title] : HomeScene::Current()->titleList) {
        auto& plate = ui::At<ui::Sprite>(title->Host(), "plate");
        plate.SetSize(plate.size() * Vec2(3, 1));
    }
    // The camera finds how far it may go again for the screen that the window is resized to.
    engine::Display::Instance().Resize(GetParam());
    ExpectEachObjectWholeOnAPan();
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomTitles,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                         glm::ivec2(1680, 720), glm::ivec2(720, 1280)));

}  // namespace
}  // namespace nightreap
