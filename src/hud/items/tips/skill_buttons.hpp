#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class BaseWindow;

/// Fills the skill buttons of a window, as its member, and shows a skill's tip while its button is held. A button has
/// the children "icon" and "labID".
class SkillButtons final : public engine::Object {
public:
    /// The tip opens at that place, or else in front of everything at its own.
    explicit SkillButtons(std::optional<Vec3> tipPosition = {}) : tipPosition_(tipPosition) {}
    SkillButtons(const SkillButtons&) = delete;

    /// Those for which there is no skill are left blank and inert.
    void Show(const std::vector<Ref<Node>>& buttons, const std::vector<Shared<SkillVo>>& skills);
    void OnSkillPress(Ref<Node> button, bool pressed);
    /// For when the buttons go while one is held.
    void CloseTip();

private:
    std::optional<Vec3> tipPosition_;
    Ref<BaseWindow> skillInfoTip;
};

}  // namespace nightreap
