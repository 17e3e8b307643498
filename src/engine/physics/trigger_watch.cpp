/*
 * Finds the pairs in which a trigger touches another collider, compares them with those of the
 * last step, and reports the differences. Pairs are remembered as serials instead of pointers, so
 * they stay harmless when a collider goes away between steps. Callbacks run only after all the
 * searching is done and the new set is stored.
 */
#include "engine/physics/trigger_watch.hpp"

#include <algorithm>

#include "engine/physics/collider_state.hpp"

namespace engine {
namespace {

// Refs instead of states, because a callback may remove a collider and so destroy its state.
struct Meeting {
    Ref<Collider> first, second;
};

Vec3 MotionOf(const ColliderState& state) { return state.stepStart ? state.volume.center - *state.stepStart : Vec3(); }

/// Whether the trigger passed through the other on its way here, however fast it went.
bool MetOnTheWay(const ColliderState& trigger, const ColliderState& other) {
    // The trigger is put back at its start and swept to its present place, while the other is
    // taken where it now stands. Sweep needs the two apart at the start, hence the overlap test
    // first.
    const Vec3 motion = MotionOf(trigger);
    if (motion == Vec3()) return false;
    Volume start = trigger.volume;
    start.center -= motion;
    return Overlap(start, other.volume) || Sweep(start, motion, other.volume);
}

// Needs rising serials. Gives null for a collider that is no longer in the list.
ColliderState* WithSerial(std::span<ColliderState* const> colliders, uint64_t serial) {
    const auto found = std::ranges::lower_bound(colliders, serial, {}, &ColliderState::serial);
    return found != colliders.end() && (*found)->serial == serial ? *found : nullptr;
}

void Report(const std::vector<Meeting>& meetings, void (Component::*callback)(Collider&)) {
    for (const Meeting& meeting : meetings) {
        Collider& first = *meeting.first;
        Collider& second = *meeting.second;
        // An earlier callback in the same round may have stopped either one.
        if (!first.IsRunning() || !second.IsRunning()) continue;
        Tell(first.Host(), [&](Component& each) { (each.*callback)(second); });
        Tell(second.Host(), [&](Component& each) { (each.*callback)(first); });
    }
}

}  // namespace

void TriggerWatch::Update(std::span<ColliderState* const> colliders) {
    std::set<Pair> touching;
    std::vector<Meeting> entered, exited;
    for (ColliderState* trigger : colliders) {
        if (!trigger->collider.IsTrigger()) continue;
        // A trigger with bounds from 3.5 to 4.5 on x that moved by 3 covers 0.5 to 4.5.
        const Bounds covered = Swept(trigger->bounds, -MotionOf(*trigger));
        for (ColliderState* other : colliders) {
            if (!trigger->body && !other->body) continue;
            // The cheap test on bounds comes first. The node comparison also skips the trigger
            // itself.
            if (!Overlap(covered, other->bounds) || &trigger->collider.Host() == &other->collider.Host()) continue;
            const Pair pair = std::minmax(trigger->serial, other->serial);
            const bool isNew = !touching_.contains(pair);
            // Passing by counts only for a new pair. It enters in this step and leaves in the
            // next, unless the two then overlap.
            if (!Overlap(trigger->volume, other->volume) && !(isNew && MetOnTheWay(*trigger, *other))) continue;
            // Two triggers find each other twice.
            if (touching.insert(pair).second && isNew) entered.push_back({trigger->collider, other->collider});
        }
    }

    for (const Pair& pair : touching_) {
        if (touching.contains(pair)) continue;
        ColliderState* first = WithSerial(colliders, pair.first);
        ColliderState* second = WithSerial(colliders, pair.second);
        // A pair that has lost a collider from the list is forgotten without an exit call.
        if (first && second) exited.push_back({first->collider, second->collider});
    }

    touching_ = std::move(touching);
    Report(entered, &Component::WhenEntered);
    Report(exited, &Component::WhenExited);
}

}  // namespace engine
