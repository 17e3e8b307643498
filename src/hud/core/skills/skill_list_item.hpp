#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The row of one of the player's skills.
class SkillListItem final : public engine::Component {
public:
    void SetData(Shared<SkillVo> vo);
    /// Draws the skill as the manager has it now.
    void ReFresh();
    void OnSelect(bool isSelect);

    void Describe(engine::Fields& field) override;

    Shared<SkillVo> skillVo;

private:
    Ref<ui::Label> labName;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labEquip;
    Ref<ui::Label> labType;
    Ref<ui::Picture> texeIcon;
    Ref<Node> spNotice;
    Ref<Node> selectbg;
};

}  // namespace nightreap
