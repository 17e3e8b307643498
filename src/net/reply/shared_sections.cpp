/*
 * Reads the sections that a reply may carry whatever its command is. `CommonInfo` goes through the
 * top-level keys and gives each list to a small reader that makes one record per element. An
 * absent list stays empty, but a field missing inside an element throws. Most results wait in the
 * command until they are handed over, while the check-in's month and total and the arena's
 * challenge values go straight into their managers.
 */
#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/records/social_records.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "net/base_command.hpp"
#include "net/reply/player_sections.hpp"

namespace nightreap {

namespace {

/// A friend who is not resting last fought this long ago, which is more than any rest lasts.
constexpr int kLongRestedSeconds = 25 * 60 * 60;

TrainGoodsVO ReadTraining(const ReplyObject& from) {
    return {.id = from.Int("gid"),
            .hour = from.Int("hour"),
            .exp = from.Int("exp"),
            .begin_time = from.Long("begin_time"),
            .expire_time = from.Long("expire_time"),
            .status = from.Int("status")};
}

FriendVO ReadFriend(const ReplyObject& from) {
    FriendVO entry = ReadPortrayedPlayer(from, "friend_id");
    entry.state = from.Int("state");
    const int rest = from.Int("flight_time");
    // The reply tells the seconds of rest left, and the record keeps a moment. At a clock of
    // 1,000,000, a rest of 600 gives 1,000,600, and a rest of 0 gives 910,000, which is 90,000
    // seconds back.
    entry.flight_time = engine::WallClock::UnixSeconds() + (rest > 0 ? rest : -kLongRestedSeconds);
    return entry;
}

// The three lists of players name the id differently: "friend_id", "id" and "player_id". The score
// key is the default in all of them.
FriendVO ReadRecommended(const ReplyObject& from) { return ReadListedPlayer(from, "id"); }

FriendVO ReadApplicant(const ReplyObject& from) {
    FriendVO entry = ReadListedPlayer(from, "player_id");
    entry.state = from.Int("state");
    return entry;
}

// Each row also takes the basic goods looked up by its "goods_id" while it is read, so
// `GoodsListManage` must be able to answer before a shop section arrives.
ShopGoodsVo ReadShopRow(const ReplyObject& from) {
    return {.id = from.Int("id"),
            .goods_id = from.Int("goods_id"),
            .star = from.Int("star"),
            .price = from.Int("price"),
            .honour = from.Int("honour"),
            .xs_price = from.Int("xs_price"),
            .xs_start_time = from.Long("xs_start_time"),
            .xs_end_time = from.Long("xs_end_time"),
            .limit_num = from.Int("limit_num"),
            .limit_day = from.Int("limit_day"),
            .payid = from.Text("payid"),
            .gold = from.Int("gold"),
            .basic = GoodsListManage::Instance().getBasicGood(from.Int("goods_id"))};
}

CashShopVO ReadCashOffer(const ReplyObject& from) {
    return {.id = from.Int("id"),
            .type = from.Int("type"),
            .cash = from.Int("cash"),
            .first_present = from.Int("first_present"),
            .present = from.Int("present"),
            .limitbuy = from.Int("limitbuy"),
            .price = from.Float("price"),
            .dec = from.Text("dec"),
            .icon = from.Text("icon"),
            .recommond = from.Int("recommond"),
            .identifier = from.Int("identifier")};
}

TaskVO ReadTask(const ReplyObject& from) {
    return {.task_id = from.Int("task_id"),
            .award = from.Text("award"),
            .id = from.Int("id"),
            .num = from.Int("num"),
            .total_num = from.Int("total_num"),
            .state = from.Int("state")};
}

DialyCheckVO ReadCheckInDay(const ReplyObject& from) {
    // This goes past `Value`, so a failure on the id carries no section name, unlike those of the
    // fields below.
    return {.id = from.json()["id"].ToText(),
            .goods = from.Int("goods"),
            .num = from.Int("num"),
            .status = from.Int("status")};
}

std::vector<Shared<DialyCheckVO>> ReadCheckIn(const ReplyObject& from) {
    // The days are read first: if one of them fails, the manager's month and total stay as they
    // were.
    auto days = from.List("list", ReadCheckInDay);
    auto& checkIn = DialyCheckManager::Instance();
    // The manager's own value is the fallback, so an absent key changes nothing.
    checkIn.month = from.OptionalInt("month", checkIn.month);
    checkIn.totalDay = from.OptionalInt("totalday", checkIn.totalDay);
    return days;
}

// The map is shown only for an "isshow" of exactly 1. A 0, a 2, null or a number too large for an
// int all leave it hidden.
OpenMapVO ReadOpenMap(const ReplyObject& from) {
    return {.city_id = from.Int("city_id"),
            .map_id = from.Int("map_id"),
            .score = from.Int("score"),
            .star_1 = from.Int("star_1"),
            .star_2 = from.Int("star_2"),
            .star_3 = from.Int("star_3"),
            .isShow = from.IntWithin("isshow", 1, 1) == 1,
            .status_1 = from.Int("status_1"),
            .status_2 = from.Int("status_2"),
            .status_3 = from.Int("status_3"),
            .level = from.Int("level")};
}

// The key is "cityid" here but "city_id" in the open maps, and neither reader accepts the other's
// spelling.
FuBenAwardVO ReadStarAward(const ReplyObject& from) {
    return {.cityid = from.Int("cityid"), .star = from.Int("star"), .status = from.Int("status")};
}

TuJianVO ReadCollectionEntry(const ReplyObject& from) {
    return {.goods_id = from.Int("goods_id"), .star = from.Int("star"), .status = from.Int("status")};
}

}  // namespace

// Run it once on a fresh command: most lists are replaced, but the new steps and the gained goods
// are added to, so a second run would double them.
void BaseCommand::CommonInfo(const engine::Json& reply) {
    const ReplyObject from(reply);
    ssid = from.OptionalText("ssid");
    // This takes the "session_id". The "pid" is read apart, in `ReadReply`.
    player_id = from.OptionalText("session_id");
    if (from.Has("playerinfo")) playerInfo = ReadPlayerInfo(from.Object("playerinfo"));
    for (const ReplyObject& step : from.Elements("newstep")) newStepList.push_back(step.Text("key"));
    goodsList = from.List("goods", ReadGoods);
    skillList = from.List("skills", ReadSkill);
    trainGoodsList = from.List("traingoods", ReadTraining);
    friendList = from.List("friend", ReadFriend);
    friendRecommondList = from.List("friend_recommond", ReadRecommended);
    friendApplyList = from.List("friend_apply", ReadApplicant);
    shopGoodsList = from.List("shop", ReadShopRow);
    cashShopList = from.List("cashshop", ReadCashOffer);
    taskList = from.List("task", ReadTask);
    if (from.Has("dialycheck")) dialyCheckList = ReadCheckIn(from.Object("dialycheck"));
    ReadMapView(reply);
    for (const ReplyObject& gain : from.Elements("gotGoods")) {
        // `count` refers to the entry in the dictionary, so goods listed twice add up: gains of 2
        // and 3 of the same id give 5.
        int& count = gotGoodsDic[gain.Int("goods_id")];
        count = engine::AddToBalance(count, gain.Int("num"));
    }
    fuBenAwardList = from.List("fubenaward", ReadStarAward);
    tuJianVOList = from.List("tujian", ReadCollectionEntry);

    auto& arena = ArenaManager::Instance();
    // Once set, this stays set, which tells a count of 0 that was sent from one that never came.
    // `CheckReply` writes these values too, and the reading after it writes the same again.
    arena.isChallengeNumKnown = arena.isChallengeNumKnown || from.Has("challenge_num");
    arena.challenge_num = from.OptionalInt("challenge_num", arena.challenge_num);
    arena.challenge_time = from.OptionalInt("challenge_time", arena.challenge_time);
}

// Kept apart from `CommonInfo` so that a refused reply can have its maps read alone.
void BaseCommand::ReadMapView(const engine::Json& reply) {
    openMapList = ReplyObject(reply).List("player_map", ReadOpenMap);
}

}  // namespace nightreap
