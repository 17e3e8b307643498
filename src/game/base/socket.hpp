#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Holds the implementation of an interface through which this floor reaches the floors above. The executable plugs
/// in the real one and tests plug in fakes.
template <class Interface>
class Socket : public engine::Single<Socket<Interface>> {
public:
    static void Plug(Shared<Interface> implementation) { Socket::Instance().plugged_ = std::move(implementation); }

    /// Throws when nothing is plugged in.
    static Interface& Get() { return *Socket::Instance().plugged_; }

private:
    Shared<Interface> plugged_;
};

}  // namespace nightreap
