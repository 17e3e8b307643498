#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

constexpr int kRewardSound = 1139;

/// Shows the goods that were just won, until a tap anywhere. The battle's monsters wait meanwhile.
class GetGoodsWin final : public BaseWindow {
public:
    /// Counts by goods id.
    using Goods = OrderedMap<int, int>;

    /// Opens the window, unless nothing was won.
    static void ShowIfAny(const Goods& dic);

    void Initialize() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    /// The callback runs when the window has closed.
    void SetData(const Goods& dic, Handler<> closeCallback = {});
    /// With `isSubmit` the fight's result follows.
    void SetData(const Goods& dic, bool isSubmit);
    void OnShowGoodsInfo(const Shared<EquipVO>& item);

    void Describe(engine::Fields& field) override;

private:
    void AddCell(int goodsId, int count);

    Ref<ui::Label> labTitle;
    Ref<ui::Label> labMessage;
    Ref<Node> goodsList;
    bool _isSubmit = false;
    Handler<> _closeCallback;
};

}  // namespace nightreap
