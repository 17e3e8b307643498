#include "game/base/base_manager.hpp"

#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "game/base/hud.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/scene/game_scene.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "net/net_manager.hpp"

namespace QelGameBaseScene {
namespace {

/// The folder that holds a file or a folder, named as folders are, with a slash at its end.
std::string FolderHolding(std::string_view name) {
    if (name.ends_with('/')) name.remove_suffix(1);
    return engine::FolderOf(name) + "/";
}

/// The box of a failure that the player must hear of.
struct NoticeBox {
    std::string text;
    bool closesGame = false;
    std::function<void()> whenRead;
    Ref<Node> box;
    engine::ObjectId scene;
};

struct NoticeBoxes : engine::Single<NoticeBoxes> {
    std::vector<NoticeBox> boxes;
};

}  // namespace

void BaseManager::Initialize() {
    MainManager::Instance().OnGameStartDelegateEvent.Add(this, &BaseManager::OnStartGame);
}

void BaseManager::OnStartGame() {
    MainManager::Instance().OnGameStartDelegateEvent.Remove(this, &BaseManager::OnStartGame);
    NetManager::Instance().OnReceiveServerData.Add(this, &BaseManager::OnReceiveServerData);
}

void BaseManager::ShowLoading(bool isShow, const std::string& msg) {
    if (!isShow || !SceneManager::Instance().SceneLoadingShowing()) GameScene::ShowLoading(isShow, msg);
}

void BaseManager::SendDataToServer(uint16_t cmd, Shared<BaseCommand> data) {
    NetManager::Instance().SendData(cmd, std::move(data));
}

void BaseManager::AlertMessageTip(const std::string& msg) { Socket<Hud>::Get().ShowTip(msg); }

void BaseManager::AlertMessageBox(const std::string& msg, Handler<> onOKEvent) {
    AlertMessageBox(AlertMessageType::OK, msg, std::move(onOKEvent));
}

void BaseManager::AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) {
    CurrentScene()->AlertMessageBox(type, msg, std::move(onOKEvent));
}

void BaseManager::ShowPlayerNotices() {
    const Shared<GameScene> scene = CurrentScene();
    const bool isLoading = SceneManager::Instance().SceneLoadingShowing();
    Loomkit::PlayerNotices& notices = Loomkit::PlayerNotices::Instance();
    // With no scene that could ever show its box, such a failure closes the game at once.
    if (!scene && !isLoading && notices.ClosesGame()) engine::Loop::RequestQuit();
    // A box over the loading window would go with the scene that is being left.
    if (!scene || isLoading) return;
    std::vector<NoticeBox>& boxes = NoticeBoxes::Instance().boxes;
    for (const Loomkit::PlayerNotice& notice : notices.TakeAll()) {
        std::string text = engine::Replace(TextOf(notice.textKey), "%name%", notice.name);
        text = engine::Replace(text, "%folder%", FolderHolding(notice.name));
        boxes.push_back({.text = engine::Replace(text, "%reason%", notice.reason),
                         .closesGame = notice.closesGame,
                         .whenRead = notice.whenRead});
    }
    // One that closed in the scene that showed it was read; a scene switch closes the others unread.
    std::erase_if(boxes, [&](const NoticeBox& shown) {
        const bool isRead = !shown.box && shown.scene == scene->Identity();
        if (!isRead) return false;
        if (shown.whenRead) shown.whenRead();
        if (shown.closesGame) engine::Loop::RequestQuit();
        return true;
    });
    for (NoticeBox& shown : boxes) {
        if (shown.box) continue;
        shown.box = scene->AlertMessageBox(AlertMessageType::OK, shown.text);
        shown.scene = scene->Identity();
    }
}

}  // namespace QelGameBaseScene
