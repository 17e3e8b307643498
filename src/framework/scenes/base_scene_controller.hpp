#pragma once

#include "framework/windows/contracts.hpp"

namespace Loomkit {

class ISceneView : public IView {
public:
    virtual void Init() = 0;
    virtual void SceneLoaded() = 0;
};

class BaseSceneView : public ISceneView {
public:
    void Init() override {}
    void Show() override {}
    void SetData(const std::any&) override {}
    void SceneLoaded() override {}
    void Dispose() override {}
};

class ISceneController : public IController {
public:
    static constexpr std::string_view ScenePath = "art/scenes/";

    /// Names the level and its bundle. `Init` sets it.
    std::string SceneName;

    virtual int Type() const = 0;
    virtual void Init() = 0;
    virtual void SceneLoaded() = 0;
};

/// The controller of a scene whose view is a T.
template <class T>
class BaseSceneController : public ProxyListener<ISceneController> {
public:
    const Shared<T>& View() const { return _view; }

    int Type() const override { return 0; }

    void Init() override {
        RegisterProxy();
        _view = Make<T>();
        _view->Init();
        HookProxies();
    }

    void Show() override {
        if (const Shared<T> view = _view) view->Show();
    }

    void SceneLoaded() override {
        if (const Shared<T> view = _view) view->SceneLoaded();
    }

    void Dispose() override {
        UnhookProxies();
        if (_view) _view->Dispose();
        ProxyList.clear();
        _view = nullptr;
    }

private:
    Shared<T> _view;
};

}  // namespace Loomkit
