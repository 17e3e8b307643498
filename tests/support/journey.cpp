#include "support/journey.hpp"

#include <iostream>

#include "drive/script.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/text/text.hpp"
#include "game/base/main_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "main/boot.hpp"

namespace support {

void Journey::MoveWallClock(int64_t seconds) {
    engine::WallClock::Simulate(engine::WallClock::UnixSeconds() + seconds);
}

void Journey::Start() {
    engine::Device::Instance().platform = platform;
    engine::Display::Instance().Resize(screen);
    for (const auto& [name, bytes] : tables_) nightreap::LocalDataManager::Instance().Substitute(name, bytes);
    nightreap::Boot();
    // The main object is still inactive here, so it has not read its settings.
    for (const auto& root : engine::Node::Roots()) {
        if (const auto main = root->GetInTree<nightreap::MainManager>(true)) main->gameModel = gameModel;
    }
}

void Journey::Quit() { RestartEngine(); }

void Journey::Restart() {
    Quit();
    Start();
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

void Journey::TearDown() {
    if (HasFailure()) {
        std::cout << "Shown at the end:\n" << Tree();
        Snap("failure");
    }
    Quit();
    for (const std::string& part : expectedErrors_) EXPECT_TRUE(TakeError(part)) << "No error says: " << part;
}

}  // namespace support
