#include "framework/scenes/scenes_manager.hpp"

#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/effects/global_const.hpp"
#include "framework/runtime/delay_manager.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {
namespace {

constexpr float kShowDelay = 0.2f;

}  // namespace

void ScenesManager::ShowScene(int type) {
    if (_currentScene && _currentScene->Type() == type) return;
    if (const auto scene = _register->Register(type).As<ISceneController>()) ChangeScene(scene);
}

void ScenesManager::DisposeScene(int type) {
    const Shared<ISceneController> scene = _currentScene;
    if (!scene || scene->Type() != type) return;
    scene->Dispose();
    _currentScene = nullptr;
}

void ScenesManager::ChangeScene(const Shared<ISceneController>& scene) {
    if (_currentScene) DisposeScene(_currentScene->Type());
    _currentScene = scene;
    scene->Init();
    AssetBundleManager::LoadScene(std::string(ISceneController::ScenePath) + scene->SceneName);
    if (!_loadingSenceAsync) FrameRefreshManager::Instance().AddUpdate({this, &ScenesManager::OnUpdateHandler});
    _loadingSenceAsync = engine::Levels::Load(scene->SceneName);
}

void ScenesManager::OnUpdateHandler() {
    if (!_loadingSenceAsync || !_loadingSenceAsync->isDone) return;
    _loadingSenceAsync = nullptr;
    GlobalConst::Instance().UIRawImageIndex = 0;
    FrameRefreshManager::Instance().RemoveUpdate({this, &ScenesManager::OnUpdateHandler});
    if (const Shared<ISceneController> scene = _currentScene) scene->SceneLoaded();
    DelayManager::Instance().Start({this, &ScenesManager::ShowCurrentScene}, kShowDelay);
}

void ScenesManager::ShowCurrentScene() const {
    if (const Shared<ISceneController> scene = _currentScene) scene->Show();
}

}  // namespace Loomkit
