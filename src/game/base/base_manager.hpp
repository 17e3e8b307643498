#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/constants.hpp"

namespace nightreap {
class BaseCommand;
}

namespace QelGameBaseScene {

using namespace nightreap;

/// Base of the managers that keep the player's state. One that is initialised waits for the game to start and then
/// hears every reply.
class BaseManager : public engine::Object {
public:
    virtual void Initialize();
    virtual void OnStartGame();
    virtual void OnReceiveServerData(int /*cmd*/, const Shared<BaseCommand>& /*data*/) {}
    virtual void GetDataForWindow() { ShowLoading(true); }

    /// The loading indicator is never shown over the scene-loading window.
    static void ShowLoading(bool isShow, const std::string& msg = {});
    static void SendDataToServer(uint16_t cmd, Shared<BaseCommand> data = {});
    static void AlertMessageTip(const std::string& msg);
    /// A box with an OK button.
    static void AlertMessageBox(const std::string& msg, Handler<> onOKEvent = {});
    static void AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent = {});
    /// Says in boxes the failures that the player must hear of, once a scene is up to show them. A box that a scene
    /// switch closes unread comes again in the next scene.
    static void ShowPlayerNotices();
};

}  // namespace QelGameBaseScene

namespace nightreap {
using QelGameBaseScene::BaseManager;
}
