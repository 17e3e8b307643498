#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// A scrolling list of equipment that waits off the screen inside another window (the piece "hud/full_bag").
class FullBagWindow final : public BaseWindow {
public:
    void OnAwake() override;

    void Show();
    void Hide();
};

/// A row of that list.
class WeaponItemUI final : public GameBehaviour {
public:
    void reFlush(Shared<EquipVO> vo, bool isClick = true);
    void OnClickHandler();

    Shared<EquipVO> equip() const { return _equip; }
    Color color() const { return _color; }

private:
    void update();

    Shared<EquipVO> _equip;
    bool _isclick = false;
    Color _color{0, 0, 0, 0};
};

}  // namespace nightreap
