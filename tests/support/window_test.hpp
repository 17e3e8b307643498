#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/kit.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "support/running_game.hpp"

namespace support {

/// Screens from 4:3 to 21:9, and sizes between the usual ones, on which a window must fit and be read.
inline const auto kScreenSizes = testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720),
                                                 glm::ivec2(1366, 768), glm::ivec2(1920, 1080), glm::ivec2(2560, 1080));

/// Names a test of a screen size by it.
inline std::string ScreenName(const testing::TestParamInfo<glm::ivec2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

/// The fixture for testing windows as a player meets them: a running game with the shipped tables and the real HUD.
/// A path is the end of an active node's path, such as "AlertWin/Anchor/OkBtn" or just "OkBtn".
class WindowTest : public testing::Test, public RunningGame {
public:
    WindowTest();

    /// Opens a window through the scene. It starts with the next frame, so its data can be set first.
    template <class Window>
    static engine::Ref<Window> Open(const std::string& name) {
        return nightreap::CurrentScene()->ShowWindow<Window>(name);
    }

    /// Runs the game, by default until an entrance is over.
    static void Play(float seconds = 0.6f);
    /// Hands a parsed reply to everyone who listens.
    static void Deliver(int cmd, engine::Shared<nightreap::BaseCommand> reply);

    /// Throws when there is no such node.
    static engine::Node& At(std::string_view path);
    static bool IsShown(std::string_view path);
    static std::string Text(std::string_view path);
    /// The text of the newest floating tip; empty when none is to be seen.
    static std::string Tip();

    /// Whether a touch in the node's middle would reach it.
    static bool CanTap(std::string_view path);
    /// Touches the node, and fails the test when something else is in the way.
    static void Tap(std::string_view path);

    /// Writes the screen to NAME.png in the folder that NIGHTREAP_SHOTS names, and does nothing when that is not set.
    static void Shot(const std::string& name);
};

}  // namespace support
