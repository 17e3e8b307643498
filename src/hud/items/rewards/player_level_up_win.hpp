#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Announces the player's new level, and has the features that it unlocks announced after it.
class PlayerLevelUpWin final : public BaseWindow {
public:
    void Initialize() override;
    void OnShowAnimationEnd() override;

    /// The message is not shown.
    void ShowData(int OldLevel, int NewLevel, const std::string& Msg = {});

    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Label> labOldLevel;
    Ref<ui::Label> labNewLevel;
    Ref<ui::Label> labOldEneger;
    Ref<ui::Label> labNewEneger;
    Ref<ui::Label> labMsg;
    /// The burst of light.
    Ref<Node> jinxiangzi;
};

}  // namespace nightreap
