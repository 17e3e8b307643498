#pragma once

#include <deque>

#include "game/base/events.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

class JoystickThumb;
class SkillButton;

/// The battle's controls: two sticks, the skill and item slots, and the bullet counter. It only turns touches into
/// values and events; the player's controllers act on them.
class Joystick final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;

    /// Fills all slots anew from the equipped skills and the fight items.
    void ResetSkill();
    void OnBuySkill() { ResetSkill(); }
    void HideCD();
    void ShowSkillCD(int skillId);
    void UpdateBulletInfo(const std::string& text);
    /// Has a trial skill fly into a free slot, after any that are on their way.
    void TryTempSkill(int skillId);
    /// Slides the controls in, or off the screen.
    void Hide(bool isShow);
    /// Lets go of the move stick.
    void HidenJoystickLeft();

    void OnUserSkill(Ref<SkillButton> button) { DoAttackActionDelegateEvent(button); }
    void OnUserDaoJu(Ref<SkillButton> button);
    void OnResetClip() { ResetClipDelegateEvent(); }

    void Describe(engine::Fields& field) override;

    Ref<JoystickThumb> joystickMove;
    Ref<JoystickThumb> joystickAttack;
    std::vector<Ref<Node>> btnSkills;
    std::vector<Ref<Node>> btnDaoJu;

    /// Each has one listener, which the player assigns.
    Handler<Ref<SkillButton>> DoAttackActionDelegateEvent;
    Handler<bool> DoJinZhanAction;
    Handler<> ResetClipDelegateEvent;

private:
    void OnPressHandler(Ref<Node> area, bool pressed);
    SkillButton& PutSkill(Node& slot, const SkillVo& record, bool isTrial);
    void PutItem(Node& slot, const EquipVO& item);
    void ShowEffect();
    void ShowSkillBtn();

    Ref<Node> joystickLeft;
    Ref<Node> moveAera;
    Ref<Node> btnReset;
    Ref<Node> btnTry;
    Ref<ui::Label> lblBulletNum;
    Ref<ui::Table> daoJuContent;
    std::vector<Ref<Node>> offseList;

    /// The move stick's place of rest under its anchor.
    Vec3 oldJoystickLeftPos;
    /// The ids of the equipped active skills.
    std::vector<int> skill;

    /// The trial skills that wait, the flying copy of a slot, and the slot that it flies to.
    std::deque<int> showSkillList;
    Ref<Node> tempButton;
    Ref<Node> skillbtn;
    bool isShowEffect = false;
};

}  // namespace nightreap
