#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

struct CashShopVO;

/// The card of one offer of cash for money.
class CashShopItem final : public GameBehaviour {
public:
    void setData(Shared<CashShopVO> vo);
    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Label> labRecommand;
    Ref<ui::Picture> icon;
    Ref<ui::Label> labCash;
    Ref<ui::Label> labPrice;
    Ref<ui::Label> labDec;

    Shared<CashShopVO> cashShopVO;
};

/// Lists the offers of cash for money. None can be bought: a tap on one says that the store cannot be reached.
class CashShopWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    void ShowList();
    void AddItem(const Shared<CashShopVO>& vo);
    void ResetTips();

    void Describe(engine::Fields& field) override;

private:
    void OnPickOffer(Ref<Node> offer);

    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    Ref<ui::Label> labNotice;
    Ref<ui::Label> labTips;
};

}  // namespace nightreap
