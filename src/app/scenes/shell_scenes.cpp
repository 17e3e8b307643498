/*
 * Makes the controllers of the shell's three scenes. `SceneRegister` picks one by type, and each
 * controller gives the shared base its type and the name of the level to load. The home and maze
 * scenes open behind the loading window and take it away once they show, while the loading scene
 * does without that step. Their views have in common that they empty the node pool when disposed
 * of.
 */
#include "app/scenes/shell_scenes.hpp"

#include "app/windows/window_register.hpp"
#include "framework/camera/main_camera_manager.hpp"
#include "framework/runtime/pool.hpp"
#include "framework/scenes/base_scene_controller.hpp"
#include "framework/windows/windows_manager.hpp"

namespace Tolvane {
namespace {

/// The pool's idle nodes go with the level, so a leaving scene forgets them.
class ShellSceneView : public BaseSceneView {
public:
    void Dispose() override { Pool::Clear(); }
};

// The views add nothing of their own; they are separate types so that each controller is built on
// its own view.
struct LoadingSceneView final : ShellSceneView {};
struct HomeSceneView final : ShellSceneView {};
struct MazeSceneView final : ShellSceneView {};

template <class View>
class ShellSceneController : public BaseSceneController<View> {
public:
    ShellSceneController(int type, std::string level) : type_(type), level_(std::move(level)) {}

    int Type() const override { return type_; }

    void Init() override {
        // The level's name is set before the base's `Init`, so that it is already there for
        // whatever that does with it.
        this->SceneName = level_;
        BaseSceneController<View>::Init();
    }

private:
    int type_;
    std::string level_;
};

/// A scene that is entered behind the loading window.
template <class View>
class CoveredSceneController : public ShellSceneController<View> {
public:
    using ShellSceneController<View>::ShellSceneController;

    void SceneLoaded() override {
        ShellSceneController<View>::SceneLoaded();
        // Set after the base has handled the loaded scene, so that the solid background is what
        // remains.
        MainCameraManager::Instance().SetClearFlags(engine::ClearFlags::SolidColor);
    }

    void Show() override {
        ShellSceneController<View>::Show();
        // The window goes only after the base has shown the scene, or the player would see it
        // unfinished.
        WindowsManager::Instance().HideWindow(WindowsType::Loading);
    }
};

// Built on the plain controller and not the covered one, so showing this scene leaves the loading
// window and the camera's background alone.
struct LoadingSceneController final : ShellSceneController<LoadingSceneView> {
    LoadingSceneController() : ShellSceneController(ScenesType::LoadingScene, "loadingscene") {}
};

struct HomeSceneController final : CoveredSceneController<HomeSceneView> {
    HomeSceneController() : CoveredSceneController(ScenesType::HomeScene, "homescene") {}
};

struct MazeSceneController final : CoveredSceneController<MazeSceneView> {
    MazeSceneController() : CoveredSceneController(ScenesType::MazeScene, "mazescene") {}
};

}  // namespace

// Makes a new controller at each call. An unknown type, and `GuideScene` among them, gets an empty
// pointer, which the caller has to expect.
Shared<IController> SceneRegister::Register(int type) {
    switch (type) {
        case ScenesType::LoadingScene: return Make<LoadingSceneController>();
        case ScenesType::HomeScene: return Make<HomeSceneController>();
        case ScenesType::MazeScene: return Make<MazeSceneController>();
        default: return {};
    }
}

}  // namespace Tolvane
