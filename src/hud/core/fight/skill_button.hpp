#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A skill or item slot of the joystick, with its cool-down.
class SkillButton final : public engine::Component {
public:
    using SkillClickDelegate = Handler<Ref<SkillButton>>;

    void ShowCD();
    void HideCD();
    bool IsCooling() const;
    void OnPress(bool pressed);

    void WhenPressed(bool down) override { OnPress(down); }
    void WhenClicked() override;

    int SkillId = 0;
    int level = 1;
    Shared<SkillLevelVo> skillLevelVo;
    /// A trial skill can be used while it cools.
    bool isTrySkill = false;
    /// The owned item of an item slot, and its subtype.
    int gid = 0;
    int daojuType = 0;

    bool mPressed = false;
    SkillClickDelegate onClick;
    Event<bool> OnPressDelegateEvent;

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<ui::Sprite> cdSprite;
    /// The share of the cool-down that passes in a second.
    float cdSpeed = 0;
};

}  // namespace nightreap
