#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.hpp"

namespace engine {

/// The bytes of a pointer to a member function, by which handlers and delayed calls are told apart.
using MethodId = std::array<uintptr_t, 2>;

template <class Method>
requires std::is_member_function_pointer_v<Method> MethodId IdOfMethod(Method method) {
    return std::bit_cast<MethodId>(method);
}

/// What all handlers share, whatever they are called with.
class HandlerBase {
public:
    /// False when empty or when the owner is gone.
    explicit operator bool() const { return function_ && (!owner_ || Object::IsAlive(ownerId_)); }
    bool IsOwnedBy(const Object& owner) const { return ownerId_ == owner.Identity(); }

    /// Member functions are equal by owner and function; a lambda equals only copies of its handler.
    bool operator==(const HandlerBase& other) const;

protected:
    friend class EventBase;

    /// Keeps a shared owner alive while its handler runs.
    std::shared_ptr<Object> PinOwner() const;
    void SetOwner(Object& owner);

    Object* owner_ = nullptr;
    ObjectId ownerId_;
    MethodId method_{};
    std::shared_ptr<const void> function_;
    void (*invoker_)() = nullptr;
};

/// One callback slot. Calling it does nothing when it is empty or its owner is gone, and it may be reassigned or
/// destroyed from inside its own call. The target may take all the arguments or none:
///
///     onClose = {this, &Shop::Refresh};
///     onPick = {this, [this, id] { Buy(id); }};   // `this` is safe here: the owner guards the lambda
template <class... Args>
class Handler : public HandlerBase {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Owner, class Function>
    Handler(Owner* owner, Function function) {
        SetOwner(*owner);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method_ = IdOfMethod(function);
            Store(Member<Owner, Function>{owner, function});
        } else {
            Store(std::move(function));
        }
    }

    /// A callback with no owner; it must hold nothing that can die.
    template <class Function>
    requires(!std::derived_from<Function, HandlerBase> &&
             (std::invocable<Function&, Args&...> || std::invocable<Function&>)) Handler(Function function) {
        Store(std::move(function));
    }

    void operator()(Args... args) const { Call(*this, args...); }

private:
    template <class...>
    friend class Event;

    using Invoker = void (*)(const void* function, Args&... args);

    template <class Owner, class Method>
    struct Member {
        Owner* owner;
        Method method;

        void operator()(Args&... args) const {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        }
    };

    template <class Function>
    void Store(Function function) {
        function_ = std::make_shared<Function>(std::move(function));
        Invoker invoker = [](const void* stored, [[maybe_unused]] Args&... args) {
            auto& target = *static_cast<Function*>(const_cast<void*>(stored));
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                target(args...);
            } else {
                target();
            }
        };
        invoker_ = reinterpret_cast<void (*)()>(invoker);
    }

    static void Call(const Handler& handler, Args&... args) {
        if (!handler) return;
        const auto owner = handler.PinOwner();
        const auto function = handler.function_;
        reinterpret_cast<Invoker>(handler.invoker_)(function.get(), args...);
    }

    explicit Handler(const HandlerBase& erased) : HandlerBase(erased) {}
};

}  // namespace engine
