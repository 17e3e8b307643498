#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class HomeScene;

/// What a draw is paid with.
struct BetType {
    static constexpr int GOLD = 0;
    static constexpr int CASH = 1;
    static constexpr int LOVE = 2;
};

/// The equipment draw. The player picks a kind and draws; a chest opens, and then one prize is shown in full or ten
/// as cells.
class BetWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnShowAnimationEnd() override;
    /// A covered reveal stands still, and shows nothing over the window in front.
    void OnBack() override;
    void OnFront() override;
    void OnClose(Ref<Node> button = {}) override;

    void OnSelBetType(Ref<Node> button);
    void OnDoBet(Ref<Node> button);
    void OnShowMaterailInfo();

    void OnBetResult(const BaseCommand& reply);
    void OnSkip();
    void OnShowNextGoods();
    void OnItemClick(const Shared<EquipVO>& item);

    void Describe(engine::Fields& field) override;

private:
    static constexpr int kOneDraw = 1;
    static constexpr int kTenDraws = 2;

    void ShowTickets();
    void OnGiftPack();
    /// Back from a reveal.
    void ShowBet();

    // The steps of the reveal, in bet_window_reveal.cpp.
    using Step = void (BetWindow::*)();
    /// Runs the next step after that long, counted from when the draw is in front.
    void Then(float seconds, Step step);
    void ClearEffects();
    void ShowGoodsInfo();
    void FillProperties(const EquipVO& item);
    void BuildModel(const Shared<EquipVO>& item);
    void ShowStart();
    void MoveGun();
    void ShowPropeties();
    void ShowGoodsList();
    Shared<GoodsInfo> TakeNextGoods();

    Ref<Node> selContent;
    Ref<Node> btnGold, btnCash, btnLove;
    Ref<ui::Label> labGold, labCash, labLove;

    Ref<Node> betContent;
    Ref<Node> betOneBtn, betTenBtn, betMaterailBtn;
    Ref<ui::Sprite> costIcon1, costIcon2;
    /// The price of one draw, that of ten, and the tickets held.
    Ref<ui::Label> labGold1, labGold2, labGold3;
    Ref<ui::Picture> materailIcon;
    Ref<Node> typeIcon1, typeIcon2, typeIcon3;

    Ref<Node> btnSkip;
    Ref<Node> gunInfo;
    Ref<ui::Label> labTitle;
    std::vector<Ref<Node>> gunProArr;
    Ref<Node> goodsContent;
    Ref<Node> goodsContentbg;

    Shared<HomeScene> homeScene;
    Ref<Node> curButton;
    int betType = BetType::GOLD;
    int betNum = kOneDraw;
    /// The goods id of the kind's ticket.
    int material_id = 0;

    /// The prizes still to reveal, and the one being revealed.
    std::vector<Shared<GoodsInfo>> goodsList;
    Shared<GoodsInfo> goodsInfo;
    int curGoodsIndex = 0;
    int curStarIndex = 0;
    size_t propertyCount_ = 0;
    bool isSkip = false;
    bool isCovered_ = false;
    /// The step that the reveal waits for, and how long it waits.
    Step nextStep_ = nullptr;
    float nextSeconds_ = 0;
    Ref<Node> equipObject;
    Ref<Node> newStarCotent;
    Ref<Node> jinxiangzi;
    std::vector<Ref<Node>> goList;
};

}  // namespace nightreap
