/*
 * Drives components from their start, through the repeated passes, to their destruction. Callbacks
 * may queue new starts or doom more objects, so the loops take a queue out whole or walk it by
 * index. The creation number in `order_` decides the order within a batch of starts and within a
 * pass. Destruction has two phases, telling and freeing, which `FlushDestruction` repeats until
 * both doomed lists are empty.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/scene/scheduler.hpp"

namespace engine {
namespace {

/// Takes the thing out of its owner's list before freeing it, so that its destructor sees a sound list.
template <class T>
void Free(std::vector<std::unique_ptr<T>>& owners, const T* thing) {
    // `thing` must be in the list, because the result is used without a test for the end.
    const auto place = std::find_if(owners.rbegin(), owners.rend(), [&](auto& each) { return each.get() == thing; });
    const std::unique_ptr<T> last = std::move(*place);
    // The `base` of a reverse iterator lies one element further on, so `next` steps back first:
    // for the element at index 4, `place.base()` is at 5 and `std::next(place).base()` at 4.
    owners.erase(std::next(place).base());
}

}  // namespace

// `roots` is the first member and would otherwise be destroyed last, after the queues and passes.
// Clearing it here frees the nodes while those lists still exist.
World::~World() { roots.clear(); }

void World::SortByCreation(std::vector<Ref<Component>>& components) {
    // Dead references must go first, as the comparison dereferences both sides.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::sort(components.begin(), components.end(), [](auto& a, auto& b) { return a->order_ < b->order_; });
}

void World::DrainStarts() {
    while (!pendingStarts_.empty()) {
        // Taken out whole, because `WhenStarted` may queue more. Those form the next batch and
        // start after this one, whatever their order.
        auto starting = std::exchange(pendingStarts_, {});
        SortByCreation(starting);
        for (const Ref<Component>& component : starting) {
            // The check of `started_` also covers a component that was queued twice. One that is
            // not running leaves the queue here and has to be queued again to start.
            if (component->started_ || !component->running_ || component->IsLeaving()) continue;
            component->started_ = true;
            for (Pass& pass : passes_) {
                const Component* last = pass.members.empty() ? nullptr : pass.members.back().Get();
                // Appending keeps the order unless the newcomer is older: after a last member with
                // order 7, order 5 calls for a sort. A dead last member proves nothing, so it
                // calls for one too.
                if (!last || last->order_ > component->order_) pass.sorted = false;
                pass.members.push_back(component);
            }
            Guarded(component->host_, [&] { component->WhenStarted(); });
        }
    }
}

void World::RunPass(Component::Pass kind, void (Component::*callback)()) {
    // Runs first so that newcomers take part in this same pass. It must not run from a callback
    // below, since it appends to `members` while `erase_if` is walking them.
    DrainStarts();
    Pass& pass = passes_[kind];
    if (!std::exchange(pass.sorted, true)) SortByCreation(pass.members);
    std::erase_if(pass.members, [&](const Ref<Component>& member) {
        Component* component = member.Get();
        if (!component) return true;
        if (component->running_ && !component->IsLeaving())
            Guarded(component->host_, [&] { (component->*callback)(); });
        // Read after the callback, so a flag set during it takes the component out at once. A
        // component that is not running is skipped, but stays listed unless its flag is set.
        return component->idle_[kind];
    });
}

void World::RunStep() { RunPass(Component::kStep, &Component::EachStep); }
void World::RunFrame() { RunPass(Component::kFrame, &Component::EachFrame); }
void World::RunAfterFrame() { RunPass(Component::kAfterFrame, &Component::AfterFrame); }

bool World::TellDestroyed(Component& component) {
    // Set before anything is called, so a component reached both by its own removal and through
    // its node is told once.
    if (std::exchange(component.destroyed_, true)) return false;
    component.RefreshState();
    if (component.created_) Guarded(component.host_, [&] { component.WhenDestroyed(); });
    return true;
}

bool World::TellDoomed() {
    bool told = false;
    // Walked by index with the size read anew, because callbacks may append to the list and
    // reallocate it.
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].Get()) told |= TellDestroyed(*component);
    }
    for (size_t i = 0; i < doomedNodes_.size(); ++i) {
        const Ref<Node> node = doomedNodes_[i];
        if (!node) continue;
        for (const Ref<Component>& component : node->GetAllInTree<Component>(true)) {
            if (component->IsLeaving()) told |= TellDestroyed(*component);
        }
    }
    return told;
}

void World::FreeDoomed() {
    // Components go before nodes, while `host_` still exists. A reference may be empty by its
    // turn, when freeing a parent took the child along.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (component) Free(component->host_->components_, component.Get());
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
        if (node) Free(node->Siblings(), node.Get());
    }
}

void World::FlushDestruction() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Callbacks can doom more, or add to a dying tree; nothing is freed until all have been told.
        do {
            // Runs again after a round that told someone, so the routines of the components just
            // told end before `FreeDoomed`.
            Scheduler::Instance().DropOrphans();
        } while (TellDoomed());
        FreeDoomed();
    }
}

void World::DestroyRoots(bool keptToo) {
    for (const Ref<Node>& root : Node::Roots()) {
        if (keptToo || !root->kept_) root->Destroy();
    }
    FlushDestruction();
}

std::vector<Ref<Component>> World::CreatedComponents() const {
    std::vector<Ref<Component>> all;
    for (const auto& root : roots) {
        for (const Ref<Component>& component : root->GetAllInTree<Component>(true)) {
            // Collected before the callbacks run, since those may change the tree. A disabled
            // component is included as long as its node is active.
            if (component->created_ && component->host_->IsActive()) all.push_back(component);
        }
    }
    SortByCreation(all);
    return all;
}

void World::TellFocus(bool focused) {
    for (const auto& each : CreatedComponents()) Guarded(each->host_, [&] { each->WhenFocusChanged(focused); });
}

void World::TellQuit() {
    for (const auto& each : CreatedComponents()) Guarded(each->host_, [&] { each->WhenQuitting(); });
}

}  // namespace engine
