#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class DaoJuListItem;

/// Uses experience items one at a time, and offers to buy more.
class UseDaoJuWin final : public BaseWindow {
public:
    static constexpr int goods_id = 50098;

    void OnAwake() override;

    void Describe(engine::Fields& field) override;

private:
    void ShowPlayer();
    void UseOne();
    void OnUsed();
    void OnBought();

    Ref<DaoJuListItem> daoJuListItem;
    Ref<Node> btnOK;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labExp;
    Ref<ui::Slider> sdExp;
    Ref<ui::Sprite> textAvatar;

    /// The level before the last use.
    int curPlayerLevel = 0;
};

}  // namespace nightreap
