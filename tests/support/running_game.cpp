/*
 * Starts the main object over fake sockets, records each reply that the network delivers, and lets
 * a test send one command and wait for its answer. The constructor plugs the fakes in before it
 * creates the main object. Ask sends, has Settle run the exchange, then looks through the replies
 * that arrived since.
 */
#include "support/running_game.hpp"

#include "engine/core/time.hpp"
#include "engine/io/http.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "net/net_manager.hpp"

namespace support {
namespace {

using namespace nightreap;

constexpr int kMostFrames = 200;
constexpr float kLongestExchangeSeconds = 20;

class TestMain final : public MainManager {
public:
    void OnEntedSence(int /*senceId*/, int /*type*/) override {
        if (!game->makeScene) return;
        CurentSence = game->makeScene();
        LoadSence();
    }

    void Logout() override { ++game->logouts; }

    Ref<RunningGame> game;
};

}  // namespace

RunningGame::RunningGame() {
    Socket<Hud>::Plug(hud);
    Socket<LocalServer>::Plug(local);
    TestMain& created = Node::Create("Main").Add<TestMain>();
    // Set before the first frame, because the overrides dereference it without a check.
    created.game = this;
    main = created;
    engine::Loop::RunFrame(engine::Time::kFixedStep);
    SceneManager::Instance().CurrentSence = Make<GameScene>();
    NetManager::Instance().OnReceiveServerData.Add(this, [this](int cmd, const Shared<BaseCommand>& data) {
        delivered.push_back({cmd, data});
    });
}

void RunningGame::StartGame() {
    main->gameState = GameState::ENTER_SENCE;
    main->OnGameStartDelegateEvent();
}

void RunningGame::Settle() {
    // Stops without an error after kMostFrames, so a network that never falls idle shows up as a
    // missing reply.
    for (int frame = 0; frame < kMostFrames && !NetManager::Instance().IsIdle(); ++frame) {
        engine::WaitForHttpRequests(kLongestExchangeSeconds);
        engine::Loop::RunFrame(engine::Time::kFixedStep);
    }
}

Shared<BaseCommand> RunningGame::Ask(uint16_t cmd, Shared<BaseCommand> request) {
    // Marks where the new replies begin, so an earlier answer to the same command is not taken for
    // this one.
    const size_t before = delivered.size();
    NetManager::Instance().SendData(cmd, std::move(request));
    Settle();
    for (size_t i = before; i < delivered.size(); ++i) {
        if (delivered[i].cmd == cmd) return delivered[i].data;
    }
    return {};
}

}  // namespace support
