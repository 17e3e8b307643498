#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The player's open tasks on three tabs: daily ones, challenges and achievements.
class TaskWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;
    void OnTabClick(Ref<Node> button) override;

    /// Puts a dot on each tab that has a task to claim.
    void SetNotice();
    void OnShowTaskDetaiInfo(Ref<Node> button);

    void Describe(engine::Fields& field) override;

private:
    /// Lists the tasks of a type, and reports those that were new as seen.
    void ShowTasks(int type);
    void ShowTabAgain();
    void OnAwardTaken(const BaseCommand& reply);

    std::vector<Ref<Node>> tabsArr;
    /// The tab that it opens on.
    Ref<Node> btnXianShi;
    Ref<ui::ScrollView> listView;
    Ref<ui::Table> listContent;
    Ref<Node> labEmpty;

    int curPlayerLevel = 0;
};

}  // namespace nightreap
