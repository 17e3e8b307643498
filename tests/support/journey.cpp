/*
 * Drives the real game through a test: settings and tables are put in place, the game boots, and
 * touches and waits play it from there. Quitting awaits open replies and restarts the engine on
 * the same data folder, so a later start finds the save. The waiting helpers build on one another,
 * and the teardown reports a failure before it quits and checks the expected errors last.
 */
#include "support/journey.hpp"

#include <iostream>
#include <optional>

#include "battle/home/home_camera_controll.hpp"
#include "battle/home/home_scene.hpp"
#include "drive/script.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/text/text.hpp"
#include "game/base/main_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "localserver/tables/table_store.hpp"
#include "main/boot.hpp"

namespace support {

void Journey::MoveWallClock(int64_t seconds) {
    // A request of the last frame is answered at the time that it was sent.
    AwaitReplies();
    engine::WallClock::Simulate(engine::WallClock::UnixSeconds() + seconds);
}

void Journey::Start() {
    engine::Device::Instance().platform = platform;
    engine::Display::Instance().Resize(screen);
    // Handed over again at each start, from the fixture's own copy, which is how they outlast a
    // restart.
    for (const auto& [name, bytes] : tables_) nightreap::LocalDataManager::Instance().Substitute(name, bytes);
    nightreap::DialyCheckManager::Instance().showDialyCheckWin = offerCheckIn;
    nightreap::Boot();
    // The main object is still inactive here, so it has not read its settings.
    for (const auto& root : engine::Node::Roots()) {
        if (const auto main = root->GetInTree<nightreap::MainManager>(true)) main->gameModel = gameModel;
    }
}

void Journey::Quit() {
    // Whether a server got a request of the last frame must not hang on how fast its thread was.
    AwaitReplies();
    RestartEngine();
}

void Journey::Restart() {
    Quit();
    Start();
}

void Journey::GoHome() {
    Start();
    Await("StartWindow");
    Tap("StartWindow/satrtGameBtn");
    Await("MainInfoWindow");
    AwaitGone("SceneLoadingWnd");
    Wait(0.1f);
}

// Drags in strokes of at most 5 units until the rig is within 1 unit of the goal, and gives up
// after four. If the rig follows each stroke fully, a goal 12 units away takes strokes of 500, 500
// and 200 pixels.
void Journey::PanTo(std::string_view object) {
    constexpr float kPixelsAUnit = 100;
    constexpr float kLongestStroke = 5;
    const nightreap::HomeCameraControll& rig = *nightreap::HomeScene::Current()->mHomeCameraControll;
    // Clamped to the rig's range, since an object near the room's end can never be in the middle.
    const float goal = std::clamp(Await(object).Position().x, rig.minX, rig.maxX);
    for (int stroke = 0; stroke < 4 && std::abs(goal - rig.Host().Position().x) > 1; ++stroke) {
        const float way = std::clamp(goal - rig.Host().Position().x, -kLongestStroke, kLongestStroke);
        DragFrom(engine::ScreenSize() / 2.f, {way * kPixelsAUnit, 0}, 0.3f);
        Wait(1);
    }
}

void Journey::Visit(std::string_view object) {
    PanTo(object);
    Tap(object);
}

bool Journey::WaitUntilSaved(const std::function<bool()>& condition, float seconds) {
    return WaitUntil(
        [&] {
            // Runs before each check, so the condition sees the outcome of the passes handed in so
            // far.
            nightreap::localserver::TableStore::Instance().WaitForSaves();
            return condition();
        },
        seconds);
}

engine::Node& Journey::AwaitBox(std::string_view path) {
    if (!WaitUntilSaved([&] { return IsShown(path); }))
        throw engine::Error("{} is not shown after {} s", path, kPatience);
    return Await(path, 0);
}

void Journey::Dismiss(std::string_view window) {
    constexpr float kEntranceSeconds = 0.6f;
    Await(window);
    Wait(kEntranceSeconds);
    TapAnywhere();
    AwaitGone(window);
}

void Journey::PressTwice(std::string_view path, const TwoPresses& when) {
    // Looked up once, so the second press lands on the same spot even if the first one moved or
    // closed the node.
    const engine::Vec2 point = PointOn(path);
    std::optional<Finger> first, second;
    for (int frame = 0; frame <= when.secondUp; ++frame) {
        if (frame == 0) first.emplace(point);
        // Lifting is handled before the second press: with the default frames 1, 1 and 2, the
        // first finger is up before the second goes down in frame 1.
        if (frame == when.firstUp) first.reset();
        if (frame == when.secondDown) second.emplace(point);
        if (frame == when.secondUp) second.reset();
        Frame();
    }
}

std::string Journey::Play(std::string_view script) {
    std::string printed;
    for (const auto& line : engine::Split(script, '\n')) printed += drive::RunLine(*this, line);
    return printed;
}

void Journey::Snap(std::string_view name) {
    const char* folder = std::getenv("NIGHTREAP_SHOTS");
    if (!folder) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    Shot(fmt::format("{}/{}.{}.{}.png", folder, test.test_suite_name(), test.name(), name));
}

// The tree and the shot must come before the quit, which ends the game that they show.
void Journey::TearDown() {
    if (HasFailure()) {
        std::cout << "Shown at the end:\n" << Tree();
        Snap("failure");
    }
    Quit();
    // Checked after the quit, so errors logged while shutting down can match. Each take removes
    // all errors with that text, so two expected texts cannot share a single error.
    for (const std::string& part : expectedErrors_) EXPECT_TRUE(TakeError(part)) << "No error says: " << part;
}

}  // namespace support
