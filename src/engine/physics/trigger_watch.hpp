#pragma once

#include <set>
#include <span>
#include <utility>

namespace engine {

struct ColliderState;

/// Remembers which triggers touch what, and tells both nodes when that changes.
class TriggerWatch {
public:
    /// Takes the colliders that meet others, in the order of their serials. The components that it tells may
    /// disable any of them.
    void Update(std::span<ColliderState* const> colliders);

private:
    /// Two serials, the lower first.
    using Pair = std::pair<uint64_t, uint64_t>;

    std::set<Pair> touching_;
};

}  // namespace engine
