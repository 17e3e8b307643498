#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One day of the check-in calendar.
class DialyCheckItem final : public GameBehaviour {
public:
    void SetData(Shared<DialyCheckVO> vo);
    void SetCheked();
    /// Whether it can be taken today.
    bool IsDue() const;

    void Describe(engine::Fields& field) override;

    Shared<DialyCheckVO> dialyCheckVO;

private:
    Ref<ui::Picture> icon;
    Ref<ui::Label> labNum;
    Ref<ui::Sprite> bgSprite;
    Ref<Node> btnChecked;
};

}  // namespace nightreap
