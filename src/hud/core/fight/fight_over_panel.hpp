#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

struct SCMD15305;

/// The result of a won fight, shown in turn: the banner, the numbers counting up, the stars, the items, the buttons.
class FightOverPanel final : public BaseWindow {
public:
    void Initialize() override;
    /// Fills the window before it starts.
    void SumMethod(Shared<SCMD15305> reply);
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    void Describe(engine::Fields& field) override;

private:
    struct Tally {
        Ref<ui::Label> label;
        float target = 0;
        float shown = 0;
    };

    void AddItemCells();
    void Showbg();
    void ShowScore();
    void EachFrame() override;
    /// One step for each star, and a last for the rest.
    void ShowStart();
    void ShowItemsAndButtons();

    static void OnItemClick(const Shared<EquipVO>& item);
    void OnBackHome();
    void ReEnterScence();
    void OfferWaysOn(bool isOffered);

    Ref<Node> btnBack;
    Ref<Node> btnReplay;
    Ref<Node> battleWin;
    Ref<ui::Label> labExp;
    Ref<ui::Label> labGold;
    Ref<ui::Label> labScore;
    Ref<ui::Label> labCash;
    Ref<ui::ScrollView> goodsListScrollView;
    Ref<Node> goodsList;
    Ref<Node> spriteVictory;
    Ref<Node> StarContent;
    Ref<Node> ScoreConent;
    Ref<Node> GoodsContent;
    Ref<Node> buttons;
    std::vector<Ref<Node>> starArr;
    /// The seconds that the count-up takes.
    float countNumberSpeed = 1;

    Shared<SCMD15305> serverData;
    std::vector<Tally> tallies_;
    int curStarIndex = 0;
    bool showScore = false;
    /// The panel goes with the scene, so that a refused entry leaves both ways on.
    WayOn wayOn_{{this, &FightOverPanel::OfferWaysOn}};
};

}  // namespace nightreap
