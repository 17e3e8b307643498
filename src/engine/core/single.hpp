#pragma once

#include <memory>

#include "engine/core/object.hpp"

namespace engine {

/// Takes a new single instance into the list that `DestroySingles` empties.
void KeepSingle(std::shared_ptr<void> instance, void (*forget)());

/// Destroys all single instances, the last made first. The next use makes each anew.
void DestroySingles();

/// Gives T one instance, made on first use and destroyed at quit: `class Shop : public Single<Shop>`.
/// It is no `Object` by itself, so that it can stand beside any base. Main thread only.
template <class T>
class Single {
public:
    static T& Instance() {
        if (!instance_) {
            auto instance = std::make_shared<T>();
            instance_ = instance.get();
            KeepSingle(std::move(instance), [] { instance_ = nullptr; });
        }
        return *instance_;
    }

    /// The instance when it has been made; for destructors, which must not make one.
    static T* Existing() { return instance_; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
