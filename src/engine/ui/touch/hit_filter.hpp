#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// Has a say in every hit on its node and below it, also while disabled.
class HitFilter : public Component {
public:
    /// False lets the touch pass on to what lies behind.
    virtual bool Admits(Vec2 screenPoint) const = 0;
};

}  // namespace engine::ui
