#pragma once

#include "hud/core/base_window.hpp"
#include "hud/core/habits/paying.hpp"

namespace nightreap {

/// The prize wheel. The prize is drawn and stored before the wheel turns, and claimed when it stops.
class DRotaryWindow final : public BaseWindow {
public:
    static constexpr int dropId = 10015;
    /// One more than the table's groups of eight prizes.
    static constexpr int total = 6;
    static constexpr int kPrice = 300;

    void OnStart() override;
    /// A turning wheel still pays its prize.
    void OnClose(Ref<Node> button = {}) override;

    /// Draws new prizes and the winner among them.
    void ResetUI();
    static void InitItem(Node& trans, const ItemVO& vo);
    static void ShowBanner();
    void OnClickHandler();
    void StartRool() { isPause = false; }
    void SubmitHandler();

    void Describe(engine::Fields& field) override;

private:
    void EachFrame() override;
    void ShowPrice();
    void OnClaimed(const BaseCommand& reply);

    std::vector<Ref<Node>> items;
    Ref<Node> btnPay;
    Ref<Node> qinahuacg_cg;
    Ref<Node> mRoolPanel;
    Ref<ui::Label> labCash;
    Ref<ui::Label> labFree;

    Shared<DropVO> dropItem;
    /// Claims the stored prize.
    std::string code;
    /// The sector that wins.
    int index = 0;
    bool isFisrt = false;

    Vec3 initRool{0};
    Vec3 rotate{0, 0, 1};
    /// The degrees still to turn, and those of one step.
    float round = 720;
    float mInitSpeed = 15;
    bool isPause = true;
    /// The wheel is in its slow last half-turn, in which `count` counts the frames between steps.
    bool isstop = false;
    int count = 0;
    /// The spin and its claim.
    LaterPaying spin_;
};

}  // namespace nightreap
