#pragma once

#include "engine/core/event.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Makes a class into one event with a single instance: `struct CoinsChanged : BaseDelegate<CoinsChanged, int> {};`.
template <class TSelf, class... Args>
class BaseDelegate : public Singleton<TSelf> {
public:
    using Action = engine::Handler<Args...>;

    void Add(const Action& action) { _action.Add(action); }
    void Remove(const Action& action) { _action.Remove(action); }
    void Clean() { _action.Clear(); }
    void Run(Args... args) const { _action(args...); }

    void SetOnlyAction(const Action& action) {
        Clean();
        Add(action);
    }

private:
    engine::Event<Args...> _action;
};

}  // namespace Loomkit
