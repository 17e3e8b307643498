#pragma once

#include <gtest/gtest.h>

#include <map>

#include "drive/driver.hpp"
#include "engine/core/time.hpp"
#include "engine/data/proto.hpp"
#include "engine/services/device.hpp"
#include "net/game_model.hpp"
#include "support/engine_test.hpp"
#include "support/staged_save.hpp"

namespace support {

/// The frames, counted from the first press, in which two presses on one node go down and up. Two fingers may hold it
/// at once; a press and its lift never share a frame.
struct TwoPresses {
    int firstUp = 1;
    int secondDown = 1;
    int secondUp = 2;
};

/// A test that starts the real game and plays it by touches, as docs/testing.md explains. Like every test it fails on
/// a logged error that it did not expect. What is set before `Start` also holds after a restart.
class Journey : public testing::Test, public drive::Driver {
protected:
    engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
    nightreap::GAME_MODEL gameModel = nightreap::GAME_MODEL::LOCAL;
    glm::ivec2 screen{1280, 720};
    /// Lets the daily check-in open by itself on the first arrival at home, as it does for a player.
    bool offerCheckIn = false;

    /// Has the game read this table in place of the shipped one, from the next start on.
    template <class Root>
    void UseTable(const std::string& name, const Root& table) {
        tables_[name] = engine::proto::Encode(table);
    }

    /// Errors that contain this text may be logged, and at least one must be.
    void ExpectError(std::string part) { expectedErrors_.push_back(std::move(part)); }
    void MoveWallClock(int64_t seconds);
    /// To that moment of local time, forward or back.
    void MoveWallClock(const engine::DateTime& moment) {
        MoveWallClock(moment.ToUnix() - engine::WallClock::UnixSeconds());
    }

    /// Boots the game. No frame has run yet.
    void Start();
    /// Quits as when the window is closed. Nothing of the run is left but its data folder.
    void Quit();
    void Restart();

    /// Starts the game, taps the title and waits until the home hub is in view. Stage a save first.
    void GoHome();
    /// Drags the home room until that object is in the middle of the view, or as near as it gets.
    void PanTo(std::string_view object);
    /// The same, and taps it: `Visit("shubao01")` opens the bag.
    void Visit(std::string_view object);
    /// Taps near the screen's left edge, beside whatever is shown in the middle.
    void TapAnywhere() { TapAt({40, 300}); }
    /// Runs until the condition holds, as `WaitUntil` does, the clock standing still meanwhile for the save passes on
    /// their way as for a request in flight: a pass fails on a thread of its own, and the box that says so comes
    /// however long after the frames that led to it.
    bool WaitUntilSaved(const std::function<bool()>& condition, float seconds = kPatience);
    /// Waits so for a box.
    engine::Node& AwaitBox(std::string_view path = "AlertWin");
    /// Waits for a window that any tap closes, and closes it.
    void Dismiss(std::string_view window);
    void PressTwice(std::string_view path, const TwoPresses& when);
    /// Two fingers on the node, going down a frame apart and lifting a frame apart, as a hasty player presses.
    void TapWithTwoFingers(std::string_view path) { PressTwice(path, {.firstUp = 2, .secondDown = 1, .secondUp = 3}); }
    /// Two taps on the node, the second going down as the first lifts.
    void DoubleTap(std::string_view path) { PressTwice(path, {}); }

    /// Runs lines of a driver script, and answers with what they print.
    std::string Play(std::string_view script);
    /// Saves the screen as SUITE.TEST.NAME.png when NIGHTREAP_SHOTS names a folder; otherwise it does nothing.
    void Snap(std::string_view name);

    /// After a failure it prints the shown nodes and takes the shot "failure".
    void TearDown() override;

private:
    std::map<std::string, std::string> tables_;
    std::vector<std::string> expectedErrors_;
};

}  // namespace support
