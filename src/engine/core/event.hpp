#pragma once

#include <vector>

#include "engine/core/handler.hpp"

namespace engine {

/// The subscriber list of an `Event`, whatever it is raised with.
class EventBase {
public:
    void RemoveAllOf(const Object& owner);
    void Clear() { handlers_.reset(); }

    /// The subscribers whose owners are alive.
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

protected:
    using List = std::vector<HandlerBase>;

    void Append(const HandlerBase& handler);
    void RemoveLast(const HandlerBase& handler);
    bool Holds(const HandlerBase& handler) const;

    // Replaced, never changed, so that a raise can hold on to the list it began with.
    std::shared_ptr<const List> handlers_;

private:
    List Living() const;
};

/// A multicast event. A raise calls, in order, those who were subscribed when it began, but for dead owners.
/// A handler added twice is called twice.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const Handler<Args...>& handler) { Append(handler); }
    /// Takes out the last subscription of that handler, if there is one.
    void Remove(const Handler<Args...>& handler) { RemoveLast(handler); }
    bool Contains(const Handler<Args...>& handler) const { return Holds(handler); }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Append(Handler<Args...>(owner, std::move(function)));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(Handler<Args...>(owner, method));
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const HandlerBase& handler : *snapshot) Handler<Args...>::Call(Handler<Args...>(handler), args...);
    }

    /// The subscribers, for a caller that guards each call by itself.
    std::vector<Handler<Args...>> Handlers() const {
        std::vector<Handler<Args...>> handlers;
        if (!handlers_) return handlers;
        for (const HandlerBase& handler : *handlers_) handlers.push_back(Handler<Args...>(handler));
        return handlers;
    }
};

}  // namespace engine
