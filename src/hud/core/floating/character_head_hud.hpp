#pragma once

#include "game/base/character/overhead.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

/// The title over a character, with a blood bar that shows for a moment after each hit.
class CharacterHeadHUD final : public BaseWindow, public HeadTitleBase {
public:
    void OnStart() override;

    float Progress() const;
    void SetProgress(float progress) override;
    void ShowProgressBar(bool isShow, bool isCollect = false) override;
    void HideProgress() { ShowProgressBar(false); }

    void Describe(engine::Fields& field) override;

    Ref<ui::Label> labName;
    bool isShowProgressBar = false;
    bool isCollect = false;
    Handler<Ref<Character>> OnDoConllectDelegateEvent;

private:
    Ref<ui::Slider> sliderBar;
};

}  // namespace nightreap
