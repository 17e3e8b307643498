#pragma once

#include "game/base/main_manager.hpp"
#include "support/fake_hud.hpp"
#include "support/fake_local_server.hpp"

namespace support {

/// The lower floors of a game that has just started: the main object with its managers, a bare scene, and fakes for
/// the HUD and the local server. No table is loaded and no scene has been entered.
class RunningGame : public engine::Object {
public:
    struct Reply {
        int cmd;
        engine::Shared<nightreap::BaseCommand> data;
    };

    RunningGame();

    /// Does what the first scene entry does, so that the state managers hear replies.
    void StartGame();
    /// Runs frames, waiting for the network, until every command has been answered or waits for the player.
    void Settle();
    /// Sends a command and settles. Gives its reply, or none when none was delivered.
    engine::Shared<nightreap::BaseCommand> Ask(uint16_t cmd, engine::Shared<nightreap::BaseCommand> request = {});

    engine::Shared<FakeHud> hud = engine::Make<FakeHud>();
    engine::Shared<FakeLocalServer> local = engine::Make<FakeLocalServer>();
    engine::Ref<nightreap::MainManager> main;
    /// Every reply delivered so far.
    std::vector<Reply> delivered;
    /// When set, a granted entry switches to the scene that this makes.
    std::function<engine::Shared<QelGameBaseScene::GameScene>()> makeScene;
    int logouts = 0;
};

}  // namespace support
