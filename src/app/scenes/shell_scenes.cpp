#include "app/scenes/shell_scenes.hpp"

#include "app/windows/window_register.hpp"
#include "framework/camera/main_camera_manager.hpp"
#include "framework/runtime/pool.hpp"
#include "framework/scenes/base_scene_controller.hpp"
#include "framework/windows/windows_manager.hpp"

namespace Tolvane {
namespace {

/// The pool's idle nodes go with the level, so a leaving scene forgets them.
class ShellSceneView final : public BaseSceneView {
public:
    void Dispose() override { Pool::Clear(); }
};

class ShellSceneController : public BaseSceneController<ShellSceneView> {
public:
    ShellSceneController(int type, std::string level) : type_(type), level_(std::move(level)) {}

    int Type() const override { return type_; }

    void Init() override {
        SceneName = level_;
        BaseSceneController::Init();
    }

private:
    int type_;
    std::string level_;
};

/// A scene that is entered behind the loading window.
class CoveredSceneController : public ShellSceneController {
public:
    using ShellSceneController::ShellSceneController;

    void SceneLoaded() override {
        ShellSceneController::SceneLoaded();
        MainCameraManager::Instance().SetClearFlags(engine::ClearFlags::SolidColor);
    }

    void Show() override {
        ShellSceneController::Show();
        WindowsManager::Instance().HideWindow(WindowsType::Loading);
    }
};

struct LoadingSceneController final : ShellSceneController {
    LoadingSceneController() : ShellSceneController(ScenesType::LoadingScene, "loadingscene") {}
};

struct HomeSceneController final : CoveredSceneController {
    HomeSceneController() : CoveredSceneController(ScenesType::HomeScene, "homescene") {}
};

struct MazeSceneController final : CoveredSceneController {
    MazeSceneController() : CoveredSceneController(ScenesType::MazeScene, "mazescene") {}
};

}  // namespace

Shared<IController> SceneRegister::Register(int type) {
    switch (type) {
        case ScenesType::LoadingScene: return Make<LoadingSceneController>();
        case ScenesType::HomeScene: return Make<HomeSceneController>();
        case ScenesType::MazeScene: return Make<MazeSceneController>();
        default: return {};
    }
}

}  // namespace Tolvane
