#include "localserver/models/dialy_check_model.hpp"

#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/records/task_records.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

enum DayStatus { kLater, kDue, kTaken };

std::string IdOf(const BasicDialyCheckVO& entry) { return TableKey(entry.month, entry.day); }

Shared<BasicDialyCheckVO> EntryById(const std::string& id) {
    for (const auto& [key, entry] : DialyCheckManager::Instance().DialyCheckDic) {
        if (IdOf(*entry) == id) return entry;
    }
    return {};
}

/// Rows of older saves have no year, and count as this year's.
MData CheckInsOfMonth(const engine::DateTime& today) {
    return M("player_dialycheck").Filter([&](const Row& row) {
        return row.Int("month") == today.month && (!row.Has("year") || row.Int("year") == today.year);
    });
}

bool HasCheckedIn(const engine::DateTime& today) {
    return CheckInsOfMonth(today).where({{"check_time", today.day}}).find().has_value();
}

}  // namespace

std::string DialyCheckModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::DIALY_CHECK_IN) DoCheckIn(As<CCMD61000>(data));
    return ReplyText();
}

Row DialyCheckModel::GetDialyCheckInfo() {
    const engine::DateTime today = engine::WallClock::Now();
    MData taken = CheckInsOfMonth(today);
    const bool isDue = !HasCheckedIn(today);
    MData list;
    for (const auto& [key, entry] : DialyCheckManager::Instance().DialyCheckDic) {
        if (entry->month != today.month) continue;
        int status = isDue && list.Count() == taken.Count() ? kDue : kLater;
        if (taken.where({{"day", entry->day}}).find()) status = kTaken;
        const Pieces reward(entry->goods);
        list.AddData({{"month", entry->month},
                      {"day", entry->day},
                      {"goods", reward[0]},
                      {"num", reward[1]},
                      {"id", IdOf(*entry)},
                      {"status", status}});
    }
    return {{"totalday", taken.Count()}, {"month", today.month}, {"list", list}};
}

void DialyCheckModel::DoCheckIn(const CCMD61000& request) {
    const auto entry = EntryById(request.id);
    if (!entry) return;
    const engine::DateTime today = engine::WallClock::Now();
    if (HasCheckedIn(today)) return Refuse("DIALY_CHECK_ERROR1");
    const Pieces reward(entry->goods);
    const int goodsId = reward.Int(0);
    const int num = reward.Int(1) * (request.isDouble == "1" ? 2 : 1);

    if (goodsId >= kFirstItemId) {
        if (!HasRoomFor(goodsId, num)) return Refuse("BACKPACK_IS_FULL");
        Reply("goods", GiveGoods(goodsId, 1, num));
        ListGain(goodsId, num);
        ReportTasks({"goods"});
    } else if (IsCurrency(goodsId)) {
        GainCurrency(goodsId, num);
        if (goodsId == GOODS_GOLD || goodsId == GOODS_CASH) ListGain(engine::ToText(goodsId), num);
    }
    const Row checkIn{{"player_id", PLAYER_ID},
                      {"month", entry->month},
                      {"day", entry->day},
                      {"check_time", today.day},
                      {"year", today.year}};
    M("player_dialycheck").AddData(checkIn, true);
    Reply("dialycheck", GetDialyCheckInfo());
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
