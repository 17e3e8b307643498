#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/events.hpp"
#include "game/base/records/task_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The daily check-in: its table and the player's days of this month.
class DialyCheckManager : public BaseManager, public engine::Single<DialyCheckManager> {
public:
    void InitData();
    Shared<BasicDialyCheckVO> GetDialyCheckVO(const std::string& key) const { return DialyCheckDic.Get(key); }

    void UpdateDailyCheckList(const BaseCommand& reply);
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    /// Whether the window should open by itself. Only the first call of a run can say so.
    bool CheckShowDialyCheckWin();

    /// Raised after a reply's calendar was taken: a check-in, or a new day's.
    DelegateEvent OnDialyCheckUpdateDelegateEvent;

    TableByKey<BasicDialyCheckVO> DialyCheckDic;
    std::vector<Shared<DialyCheckVO>> dialyCheckList;
    int month = 0;
    int totalDay = 0;
    bool showDialyCheckWin = true;
};

}  // namespace nightreap
