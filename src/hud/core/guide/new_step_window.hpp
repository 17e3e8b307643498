#pragma once

#include "game/base/records/guide_records.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

/// Shows a step of the guide: a message that is typed out, a pointer at what to tap, and what the tap then does.
class NewStepWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnShowAnimationEnd() override;
    void OnClose(Ref<Node> button = {}) override;
    void OnDoClick();

    void Describe(engine::Fields& field) override;

    /// Set before the window starts.
    Shared<NewStepVO> CurNewStepVO;

private:
    void EachStep() override;

    void ShowStep();
    void ShowNextStep();
    void AimPointer();
    void ShowPointer(bool shown);
    void ShowAnimation1() { ShowPointer(true); }
    void SlideMessageIn(float delay);
    void ShowText();
    void DelayBringForward();
    void TakeTaps(bool takes);

    void EndTutorial();
    void ClickRoomObject() const;
    void ClickButton() const;

    Ref<Node> arrowSprite;
    Ref<Node> effectGo;
    Ref<ui::Label> labMessage;
    Ref<Node> messageGo;
    Ref<ui::Anchor> anchorAvatar;
    Ref<Node> offsetGo;
    Ref<Node> btnClick;
    Ref<ui::Sprite> clickbg;

    /// The control that the pointer stays on.
    Ref<Node> followTarget;
    /// One more than the characters typed so far.
    int curIndex = 1;
    /// The gift and the guide's report went with the tutorial's last tap.
    bool isTutorialEnded_ = false;
    /// At the tutorial's end the last step stays up until home replaces it, so that a refused way home leaves a tap
    /// that asks again.
    WayOn wayHome_;
};

}  // namespace nightreap
