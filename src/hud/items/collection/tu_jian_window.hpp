#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class TuJianGunItem;

/// The collection: every gun with the stars at which the player has owned it, each worth some cash once.
class TuJianWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> tab) override;

    void GetTuJianGunAward(int goods_id);

    void Describe(engine::Fields& field) override;

private:
    void BuildGunList();
    void FillRows();
    void OnAwardTaken(const BaseCommand& reply);

    std::vector<Ref<Node>> tabsArr;
    Ref<Node> listContent;
    Ref<ui::Label> labMemo;

    std::vector<Ref<TuJianGunItem>> tuJianGunItemList;
};

}  // namespace nightreap
