#pragma once

#include "hud/core/ads_util.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

struct SCMD20004;

/// The offer after a death: get up again for cash or for an advert. The fight is lost when its count runs out.
class ReLifePanel final : public BaseWindow {
public:
    static constexpr int kReviveCost = 25;

    ReLifePanel() { isModle = true; }

    void Initialize() override;
    void OnStart() override;
    void Describe(engine::Fields& field) override;

private:
    void ShowDownTime();
    void PayCash();
    void WatchAd();
    void OnAdResult(AdsUtil::AdsEnum result);
    void FailureBack();
    void GoHome();
    void OfferWaysOn(bool isOffered);
    void OnRevived(const SCMD20004& reply);

    Ref<Node> OKBtn;
    Ref<Node> CancleBtn;
    Ref<Node> ADBtn;
    Ref<ui::Label> LabMessage;
    Ref<ui::Label> LabTimeDown;
    int downTime = 10;
    /// The count stands still meanwhile.
    bool _isAdLoading = false;
    /// Giving up leads home; a refused way home gives every way back.
    WayOn wayOn_{{this, &ReLifePanel::OfferWaysOn}};
};

}  // namespace nightreap
