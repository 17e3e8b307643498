#pragma once

#include "battle/ai/base_ai_controller.hpp"

namespace nightreap {

/// A friend robot: keeps up with the player, and fights while it is at their side.
class FriendAIController final : public BaseAIController {
public:
    void DoAI() override;
    void FindTarget() override;
};

}  // namespace nightreap
