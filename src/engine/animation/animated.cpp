/*
 * Keeps a list of the enabled animated components and advances each by the frame's time in the
 * loop's animation phase. Enabling a component adds it to the list and disabling it takes it out.
 */
#include "engine/animation/animated.hpp"

#include "engine/core/single.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"

namespace engine {
namespace {

/// Advances every running animated component once a frame.
class Animations : public Object, public Single<Animations> {
public:
    // These pointers own nothing.
    std::vector<Animated*> running;

    Animations() { Loop::At(Phase::Animation).Add(this, &Animations::Advance); }

private:
    void Advance() {
        for (Animated* each : running) each->Advance(Time::Delta());
    }
};

}  // namespace

// The other component must be an Animated too, as the cast does not check.
void Animated::CopyStateFrom(const Component& other) { rig_.InheritRest(static_cast<const Animated&>(other).rig_); }

void Animated::WhenEnabled() { Animations::Instance().running.push_back(this); }

void Animated::WhenDisabled() { std::erase(Animations::Instance().running, this); }

}  // namespace engine
