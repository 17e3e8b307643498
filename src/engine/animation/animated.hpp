#pragma once

#include "engine/animation/rig.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Base of the components that pose the bones below their node, in the loop's animation phase, on game time.
class Animated : public Component {
public:
    /// Moves its clips on by that long and poses the bones.
    virtual void Advance(float seconds) = 0;

    void CopyStateFrom(const Component& other) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Rig rig_;
};

}  // namespace engine
