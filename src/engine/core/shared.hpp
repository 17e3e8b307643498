#pragma once

#include <concepts>
#include <memory>

#include "engine/core/error.hpp"

namespace engine {

/// Shared ownership of a record, reply or scene. It may be empty, and `->` then throws.
template <class T>
class Shared {
public:
    using Element = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Shared(const Shared<U>& other) : pointer_(other.Pointer()) {}

    explicit operator bool() const { return pointer_ != nullptr; }
    T* Get() const { return pointer_.get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer_) ThrowMissingObject(__PRETTY_FUNCTION__);
        return pointer_.get();
    }

    /// The object as a U, or empty when it is none.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(pointer_));
    }

    const std::shared_ptr<T>& Pointer() const { return pointer_; }

    bool operator==(const Shared&) const = default;
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> Make(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Another share of an `Object` that came from `Make`; empty for any other.
template <class T>
Shared<T> ShareOf(T& object) {
    auto owner = object.weak_from_this().lock();
    return owner ? Shared<T>(std::shared_ptr<T>(owner, &object)) : nullptr;
}

}  // namespace engine
