#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Base of the game's scripted objects: windows, characters, effects and small HUD parts.
class GameBehaviour : public engine::Component {
public:
    virtual void OnAwake() {}
    virtual void OnStart() {}

protected:
    void WhenCreated() override { OnAwake(); }
    void WhenStarted() override { OnStart(); }
};

}  // namespace nightreap
