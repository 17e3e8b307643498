#pragma once

#include "engine/scene/component.hpp"
#include "game/base/events.hpp"

namespace nightreap {

/// The trigger behind an open door: tells the scene when someone on the player's side walks through.
class ExitGateEffect final : public engine::Component {
public:
    void WhenEntered(engine::Collider& other) override;

    nightreap::OnHitExitGateDelegateEvent OnHitExitGateDelegateEvent;

private:
    void WhenCreated() override;
};

}  // namespace nightreap
