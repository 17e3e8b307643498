#pragma once

#include <any>

#include "framework/singleton.hpp"

// What windows and scenes have in common: a controller that the application talks to, and a view that it owns.
namespace Loomkit {

class IController : public engine::Object {
public:
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

class IView : public engine::Object {
public:
    virtual void Show() = 0;
    virtual void SetData(const std::any& data) = 0;
    virtual void Dispose() = 0;
};

class IRegister {
public:
    virtual ~IRegister() = default;

    /// A new controller, or none for a type that is not known.
    virtual Shared<IController> Register(int type) = 0;
};

/// A source of data that tells its listeners, by its id, when it has changed.
class IProxy {
public:
    virtual ~IProxy() = default;

    virtual void AddRefreshEvent(const Handler<uint16_t>& handler) = 0;
    virtual void RemoveRefreshEvent(const Handler<uint16_t>& handler) = 0;
};

/// The part of a controller that listens to data proxies.
template <class Controller>
class ProxyListener : public Controller {
protected:
    /// The place to fill `ProxyList`.
    virtual void RegisterProxy() {}
    virtual void RefreshData(uint16_t /*proxyId*/) {}

    void HookProxies() {
        for (const Shared<IProxy>& proxy : ProxyList) proxy->AddRefreshEvent({this, &ProxyListener::RefreshData});
    }

    void UnhookProxies() {
        for (const Shared<IProxy>& proxy : ProxyList) proxy->RemoveRefreshEvent({this, &ProxyListener::RefreshData});
    }

    std::vector<Shared<IProxy>> ProxyList;
};

}  // namespace Loomkit
