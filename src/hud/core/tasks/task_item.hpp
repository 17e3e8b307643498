#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The row of a task: its progress, its award and, once it is done, the button that claims it.
class TaskItem final : public engine::Component {
public:
    void setData(Shared<TaskVO> vO);
    void OnGetTaskAward();

    void Describe(engine::Fields& field) override;

    Shared<TaskVO> taskVO;

private:
    void ShowFinished();
    void ShowUnfinished();

    Ref<ui::Label> labName;
    Ref<ui::Sprite> bg;
    Ref<ui::Sprite> icon;
    std::vector<Ref<Node>> award;
    Ref<Node> btnViewInfo;
};

}  // namespace nightreap
