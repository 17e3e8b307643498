#pragma once

#include "engine/scene/levels.hpp"
#include "framework/scenes/base_scene_controller.hpp"

namespace Loomkit {

/// Keeps the framework's current scene: loads its level, tells it so, and shows it a moment later.
class ScenesManager final : public Singleton<ScenesManager> {
public:
    void SetRegister(Shared<IRegister> scenes) { _register = std::move(scenes); }
    const Shared<ISceneController>& CurrentScene() const { return _currentScene; }

    /// Does nothing for the current scene's type, or one that the register does not know.
    void ShowScene(int type);
    void DisposeScene(int type);

private:
    void ChangeScene(const Shared<ISceneController>& scene);
    void OnUpdateHandler();
    void ShowCurrentScene() const;

    /// Set until the load has been handled.
    Shared<engine::LevelLoad> _loadingSenceAsync;
    Shared<ISceneController> _currentScene;
    Shared<IRegister> _register;
};

}  // namespace Loomkit
