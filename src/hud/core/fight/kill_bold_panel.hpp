#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The blood on the screen when the player is hurt, and the kill-streak banner.
class KillBoldPanel final : public BaseWindow {
public:
    void OnAwake() override;
    /// The less health is left, the more blood.
    void ShowBlod(int hp, int maxHp);
    void ShowKill(int count);

    void Describe(engine::Fields& field) override;

private:
    void HideBlod();
    void StopBlod();
    void HideSkill();
    void StopSkill();

    Ref<ui::Sprite> sprBlod;
    Ref<ui::Label> labKill;
    Ref<Node> sprtime;
    Ref<Node> killBox;
    /// The scale at which the time bar ends, and the seconds until then.
    Vec3 timescare{};
    float time = 0;
};

}  // namespace nightreap
