#pragma once

#include "engine/core/time.hpp"
#include "framework/windows/contracts.hpp"

namespace Loomkit {

class IWindowController : public IController {
public:
    bool IsShow = false;
    /// The game time of the last `Hide`.
    float NTime = 0;

    virtual bool IsDispose() const = 0;
    virtual void Init(int type) = 0;
    virtual void SetData(const std::any& data) = 0;
    virtual void Hide() = 0;
};

/// The controller of a window whose view is a T. It hears of its proxies' changes only while shown.
template <class T>
class BaseWindowController : public ProxyListener<IWindowController> {
public:
    const Shared<T>& View() const { return _view; }

    bool IsDispose() const override { return true; }

    void Init(int type) override {
        RegisterProxy();
        _view = Make<T>();
        _view->Init(type);
    }

    void SetData(const std::any& data) override {
        if (const Shared<T> view = _view) view->SetData(data);
    }

    void Show() override {
        IsShow = true;
        HookProxies();
        if (const Shared<T> view = _view) view->Show();
    }

    void Hide() override {
        IsShow = false;
        NTime = engine::Time::Now();
        UnhookProxies();
        if (const Shared<T> view = _view) view->Hide();
    }

    void Dispose() override {
        if (_view) _view->Dispose();
        ProxyList.clear();
        _view = nullptr;
    }

private:
    Shared<T> _view;
};

}  // namespace Loomkit
