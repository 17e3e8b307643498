#pragma once

#include <concepts>
#include <functional>

#include "engine/core/error.hpp"
#include "engine/core/object.hpp"

namespace engine {

/// A weak reference to an `Object`. It turns false when the object is freed (a node: at the end of the frame that
/// destroys it), and `->` then throws. T may be only declared where the reference is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), id_(object ? object->Identity() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    explicit operator bool() const { return Object::IsAlive(id_); }
    T* Get() const { return *this ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowMissingObject(__PRETTY_FUNCTION__);
        return object_;
    }

    /// The object as a U, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Dead and empty references are all equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
