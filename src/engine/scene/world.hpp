#pragma once

#include <memory>
#include <vector>

#include "engine/core/single.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Owns the nodes, and runs their components' starts, passes and destruction. Only the engine's scene code uses it.
class World : public Single<World> {
public:
    ~World();

    void QueueStart(Component& component) { pendingStarts_.push_back(component); }
    void DrainStarts();
    void QueueDestruction(Node& node) { doomedNodes_.push_back(node); }
    void QueueRemoval(Component& component) { doomedComponents_.push_back(component); }
    uint64_t NextOrder() { return ++lastOrder_; }

    void RunStep();
    void RunFrame();
    void RunAfterFrame();
    /// Tells and then frees everything that was told to go, and whatever that takes with it.
    void FlushDestruction();
    void DestroyRoots(bool keptToo);

    void TellFocus(bool focused);
    void TellQuit();

    std::vector<std::unique_ptr<Node>> roots;

private:
    struct Pass {
        std::vector<Ref<Component>> members;
        bool sorted = true;
    };

    static void SortByCreation(std::vector<Ref<Component>>& components);
    static bool TellDestroyed(Component& component);

    void RunPass(Component::Pass kind, void (Component::*callback)());
    bool TellDoomed();
    void FreeDoomed();
    std::vector<Ref<Component>> CreatedComponents() const;

    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    Pass passes_[Component::kPassCount];
    uint64_t lastOrder_ = 0;
};

}  // namespace engine
