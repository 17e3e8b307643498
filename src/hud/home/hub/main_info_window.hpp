#pragma once

#include "hud/core/base_window.hpp"
#include "hud/home/hub/energy_clock.hpp"

namespace nightreap {

/// The title bar of the home hub: the player, three values, and the stack of full-screen windows, of which it names
/// the one in front and which its back button closes.
class MainInfoWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    /// Puts a full-screen window in front.
    void SetWindowInfo(Ref<BaseWindow> win);
    int GetWinNum() const { return static_cast<int>(winList.size()); }
    using BaseWindow::OnBack;
    /// Closes the window in front.
    void OnBack(Ref<Node> button);

    /// Hides the bar while that window is in front, or stops doing so. Whenever another is, or none, it is shown.
    void HideWhileInFront(Ref<BaseWindow> win, bool hide);

    /// Writes the value of a slot, if there is such a slot.
    void SetValue(int index, const std::string& value);
    void OnMainRoleInfoUpdate();
    static void OnClickAddCash();

    void Describe(engine::Fields& field) override;

private:
    void OnPlayerReplaced();
    void SetTitleInfo(Ref<BaseWindow> win);
    void SetBGPosition();
    void ShowForFront();
    void ShowSlot(int index, TitleType type);
    void ShowPlayer();
    void ShowEnergyNum();

    std::vector<Ref<Node>> ValueArr;
    /// One of these two is the second slot.
    Ref<Node> value2;
    Ref<Node> wideValue2;
    Ref<ui::Label> labName;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labVip;
    Ref<ui::Label> labTtile;
    Ref<ui::Sprite> spVip;
    Ref<ui::Sprite> tetAvatar;
    Ref<ui::Slider> expSlider;
    Ref<ui::Anchor> anchor;
    Ref<ui::Stretch> bg1;
    Ref<Node> valueInfo;
    Ref<Node> playerInfo;
    Ref<Node> windInfo;
    Ref<Node> btnBack;
    Ref<Node> btnSetting;

    /// The last is in front.
    std::vector<Ref<BaseWindow>> winList;
    Ref<BaseWindow> curWindow;
    /// Those that hide the bar while they are in front.
    std::vector<Ref<BaseWindow>> hidingWindows_;
    /// The slot that shows the energy; -1 when none does.
    int powerValueIndex = -1;
    /// The slots have just been laid out, so their new values are no change.
    bool isfirst = true;
    EnergyClock energyClock_{{this, &MainInfoWindow::ShowEnergyNum}};
};

}  // namespace nightreap
