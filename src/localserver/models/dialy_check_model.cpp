#include "localserver/models/dialy_check_model.hpp"

#include <algorithm>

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

/// A day as one number, 20261231.
int DateNumber(int year, int month, int day) { return (year * 100 + month) * 100 + day; }
int DateNumber(const engine::DateTime& day) { return DateNumber(day.year, day.month, day.day); }

/// The year of the month of that number nearest to today. A calendar that came before midnight on December 31 is
/// last year's; one that came before the clock was set back over the year's end is next year's.
int YearOfMonth(int month, const engine::DateTime& today) {
    constexpr int kHalfAYear = 6;
    const int ahead = month - today.month;
    if (ahead >= kHalfAYear) return today.year - 1;
    if (ahead < -kHalfAYear) return today.year + 1;
    return today.year;
}

/// A row holds the month of the day that it took. Rows of older saves have no year, and count as this year's.
int YearOf(const Row& checkIn, const engine::DateTime& today) {
    return checkIn.Has("year") ? checkIn.Int("year") : today.year;
}

/// The day on which the check-in was made, which is in the month that it took unless the calendar was out of date.
int CheckDate(const Row& checkIn, const engine::DateTime& today) {
    if (checkIn.Has("check_date")) return checkIn.Int("check_date");
    return DateNumber(YearOf(checkIn, today), checkIn.Int("month"), checkIn.Int("check_time"));
}

MData CheckInsOfMonth(const engine::DateTime& today) {
    return M("player_dialycheck").Filter([&](const Row& checkIn) {
        return checkIn.Int("month") == today.month && YearOf(checkIn, today) == today.year;
    });
}

bool HasCheckedIn(const engine::DateTime& today) {
    const int date = DateNumber(today);
    const MData& checkIns = M("player_dialycheck");
    return std::ranges::any_of(checkIns, [&](const Row& checkIn) { return CheckDate(checkIn, today) == date; });
}

Row CalendarOf(const engine::DateTime& today) {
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

}  // namespace

std::string DialyCheckModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::DIALY_CHECK_IN) DoCheckIn(As<CCMD61000>(data));
    return ReplyText();
}

Row DialyCheckModel::GetDialyCheckInfo() { return CalendarOf(engine::WallClock::Now()); }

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
                      {"year", YearOfMonth(entry->month, today)},
                      {"check_date", DateNumber(today)}};
    M("player_dialycheck").AddData(checkIn, true);
    Reply("dialycheck", CalendarOf(today));
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
