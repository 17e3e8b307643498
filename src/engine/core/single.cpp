/*
 * Keeps the single instances alive in one list, in the order they were handed in, and destroys
 * them from its back on request or at exit.
 */
#include "engine/core/single.hpp"

#include <vector>

namespace engine {
namespace {

struct Kept {
    std::shared_ptr<void> instance;
    void (*forget)();
};

struct Keeper {
    std::vector<Kept> singles;

    void Empty() {
        // A destructor may make another single instance, which then goes next.
        while (!singles.empty()) {
            const Kept last = std::move(singles.back());
            singles.pop_back();
            // Runs before `last` is destroyed, so in an instance's own destructor `Existing`
            // already gives null.
            last.forget();
        }
    }
    ~Keeper() { Empty(); }
};

Keeper& TheKeeper() {
    static Keeper keeper;
    return keeper;
}

}  // namespace

void KeepSingle(std::shared_ptr<void> instance, void (*forget)()) {
    TheKeeper().singles.push_back({std::move(instance), forget});
}

void DestroySingles() { TheKeeper().Empty(); }

}  // namespace engine
