#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Describes one task, and claims its award when it is done.
class TaskDetailWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;

    void OnGetTaskAward();
    void OnReadTask() { Close(); }

    void Describe(engine::Fields& field) override;

    Shared<TaskVO> taskVO;

private:
    void OnAwardTaken();

    Ref<ui::Label> labTitle;
    Ref<ui::Label> labDesc;
    std::vector<Ref<Node>> award;
};

}  // namespace nightreap
