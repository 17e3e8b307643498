#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class PlayerInfoUI;

/// The shop: a tab for each currency, beside the player, on whom outfits can be tried.
class ShopWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> button) override;
    void OnClose(Ref<Node> button = {}) override;

    void OnMainRoleInfoUpdate();
    void clearList();
    void ShowGoldGoods();
    void ShowRongYuGoods();
    void ShowZuanShiGoods();
    /// The type is a `ShopType`.
    void AddShopItem(int type, const Shared<ShopGoodsVo>& vo);

    void OnSelItem(Ref<Node> row);
    void OnBuyItem(Ref<Node> button);
    void OnTryItem(Ref<Node> button);
    void OnChongZhi();
    void SubmitHandler();

    void Describe(engine::Fields& field) override;

    /// The position of the tab that it opens at.
    int startIndex = 0;

private:
    void ShowGoods(int type);
    void RefreshTab();

    std::vector<Ref<Node>> tabsArr;
    Ref<Node> PlayerMsg;
    Ref<Node> btnCash;
    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;

    Ref<PlayerInfoUI> playerInfo;
    int curTabType = 0;
    /// What the player wore when the shop opened.
    std::optional<int> roleCloth;
    Shared<ShopGoodsVo> selShopGoodsVO;
};

}  // namespace nightreap
