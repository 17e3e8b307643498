#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The switches for music and sound and, on a phone, the legal pages and sharing, which pays a gift once a day.
class SettingWindow final : public BaseWindow {
public:
    /// How many draw tickets the gift holds.
    static constexpr int GiftKeys = 5;
    static constexpr std::string_view SHARE_DAY_KEY = "SHARE_DAY_KEY";
    static constexpr std::string_view SHARE_MONTH_KEY = "SHARE_MONTH_KEY";

    void Initialize() override;
    void OnSetting();
    /// Handles all five buttons.
    void OnClickBGMusic(Ref<Node> button);
    void SaveShareData();

    void Describe(engine::Fields& field) override;

private:
    void ShowSwitches();
    void OnShared();

    Ref<ui::Label> labTips;
    Ref<Node> btnBGMusic;
    Ref<Node> btnMusic;
    Ref<Node> btnPrivate;
    Ref<Node> btnUser;
    Ref<Node> btnMore;
    /// Holds the last three buttons.
    Ref<Node> services;

    bool isGift = true;
    /// Of the last share that paid the gift.
    int day = 0;
    int month = 0;
};

}  // namespace nightreap
