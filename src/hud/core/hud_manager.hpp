#pragma once

#include "engine/core/single.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/constants.hpp"

namespace engine {
class Camera;
struct Template;
}  // namespace engine

namespace nightreap {

class LoadingADWin;
class LoadingWin;

/// Owns the UI root, which is built with the first window and outlives every scene, and makes windows under it. It
/// keeps no list of them: open a window through the scene to have it layered and closed with the scene.
class HUDManager : public engine::Single<HUDManager> {
public:
    /// A new window from the UI template of that name. A missing template is logged and gives none.
    Ref<Node> ShowWindow(const std::string& name, bool isTop = false, WindowShowType showType = WindowShowType::SHOW);
    /// The same, in front of all others.
    Ref<Node> ShowModelWindow(const std::string& name) { return ShowWindow(name, true); }

    /// These two give the window's component.
    template <class Window>
    Ref<Window> ShowWindow(const std::string& name, bool isTop = false) {
        const Ref<Node> window = ShowWindow(name, isTop);
        return window ? window->Get<Window>() : nullptr;
    }

    template <class Window>
    Ref<Window> ShowModelWindow(const std::string& name) {
        return ShowWindow<Window>(name, true);
    }

    static Node& AddChild(Ref<Node> parent, const engine::Template& source, WindowShowType showType);
    static void BringToTop(Node& tr);

    /// Each gives its window, or none while that has never been shown.
    Ref<Node> ShowLoading(bool isShow, const std::string& msg = {});
    Ref<Node> ShowADLoading(bool isShow);
    Ref<Node> AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent = {});

    /// The first active node of that name at or below the windows' panel.
    Ref<Node> GetWindows(std::string_view name) const;
    /// Destroys that node without closing it, and says whether there was one.
    bool DelWindow(std::string_view name) const;

    Ref<Node> windowsPanel;
    Ref<engine::Camera> mHUDCamera;
    Ref<ui::Root> mRoot;
    Ref<Node> mUIEffectCamera;
    std::string LOADING_TEXT_DEFUALT = "Loading...";

private:
    bool BuildRoot();

    Ref<LoadingWin> loadingWnd;
    Ref<LoadingADWin> loadingADWnd;
};

}  // namespace nightreap
