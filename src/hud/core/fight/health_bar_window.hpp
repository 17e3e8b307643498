#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class Character;

/// A plain health bar for any character.
class HealthBarWindow final : public BaseWindow {
public:
    void OnAwake() override;

    Ref<Character> owner;

private:
    void EachFrame() override;

    Ref<ui::Sprite> foreground_;
    Ref<ui::Label> label_;
};

}  // namespace nightreap
