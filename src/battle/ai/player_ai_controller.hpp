#pragma once

#include "battle/ai/base_ai_controller.hpp"

namespace nightreap {

/// The auto-fight: shoots the nearest monster, then collects the drops, then walks on to the next area.
class PlayerAIController final : public BaseAIController {
public:
    void DoAI() override;
    void FindTarget() override;

private:
    void PickUpDrop();

    Ref<Node> curPickUpDropObj;
    /// Zero until the scene has been asked.
    Vec3 nextAreaPos;
};

}  // namespace nightreap
