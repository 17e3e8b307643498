#pragma once

#include "hud/core/ads_util.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

class DialyCheckItem;

/// The month's check-in calendar. Today's gift is doubled for watching an advert.
class DialyCheckWindow final : public BaseWindow {
public:
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    void ShowList();
    void OnCheckIn();
    void OnADCheckIn();
    void OnDoCheck(Ref<Node> go);

    void Describe(engine::Fields& field) override;

private:
    /// The line about the month, and whether the buttons have anything to take.
    void ShowState();
    void CheckIn(bool isDouble);
    void OnAdvert(AdsUtil::AdsEnum result);
    void OnCheckedIn(const BaseCommand& reply);

    Ref<ui::ScrollView> listScrollView;
    Ref<Node> content;
    Ref<ui::Label> labTip;
    Ref<ui::Label> labCheckIn;
    Ref<ui::Label> labCheckInAD;
    Ref<ui::Button> btncheckIn;
    Ref<ui::Button> btncheckInAD;

    Ref<DialyCheckItem> curDialyCheckItem;
    bool _isDouble = false;
    /// The looks of the two buttons while there is a cell to take.
    std::array<std::string, 2> liveSprites_;
    std::array<Color, 2> liveCaptions_;
};

}  // namespace nightreap
