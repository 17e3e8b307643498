/*
 * Pays the prizes that are claimed apart from a fight's result: the contents of a box, the star
 * award of a city and the cash for collection entries. A box is looked up by the code that AddBox
 * gave it, while the other two leave a mark behind, a row or a status, that stops a second
 * payment. When the backpack is full, box goods go by mail, but a star award is refused as a
 * whole.
 */
#include "engine/text/numbers.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/models/flight/drop_pools.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/models/goods/goods_model.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kPrizePartStar = 3;
// Status of a claimed star award. GetFuBenAward blocks a second claim by the row itself, whatever
// its status.
constexpr int kAwardTaken = 2;

}  // namespace

void FlightModel::GetTDrop(const CCMD30005& request) {
    CheckOpenVip(engine::ParseFloat(request.price));
    const auto box = M("player_fuben2").where({{"id", request.code}}).find();
    if (!box) return;

    MData goods;
    for (const auto& item : ItemsByIds(box->Int("drop_id"), Pieces(box->Text("items_id")).Ids())) {
        // Currency is paid here and then leaves the loop at the next check, because it is not
        // DROP_TYPE6.
        if (item->type == DropType::DROP_TYPE1 || item->type == DropType::DROP_TYPE7) {
            const int currency = item->type == DropType::DROP_TYPE1 ? GOODS_GOLD : GOODS_CASH;
            GainCurrency(currency, item->num);
            ListGain(currency, item->num);
        }
        if (item->type != DropType::DROP_TYPE6) continue;
        // Listed before the room check, so goods that end up in the mail show among the gains too.
        ListGain(item->goods_id, item->num);
        if (!GoodsTemplate(item->goods_id)) continue;
        if (!HasRoomFor(item->goods_id, item->num)) {
            SendByMail(item->goods_id, item->star, item->num);
            continue;
        }
        const MData pieces = GiveGoods(item->goods_id, item->star, item->num);
        goods.Note(pieces);
        // The parts belong to a gun that was really given: an empty result has to be ruled out
        // before its last row is read.
        if (!request.partList.empty() && !pieces.IsNull() && pieces.Last().Int("type") == GoodsType::TYPE_1) {
            goods.Note(FitPrizeGun(pieces.Last(), request));
        }
    }
    Reply("goods", goods);
    SendPlayerInfo();
}

/// Answers the rows that changed besides the gun's.
MData FlightModel::FitPrizeGun(const Row& gun, const CCMD30005& request) {
    GoodsModel workshop;
    MData changed;
    for (const int partId : request.partList) changed.Note(GiveGoods(partId, kPrizePartStar, 1));
    // The parts are given first, because mounting works on their rows in `changed`.
    workshop.MountParts(gun, changed);
    if (!request.isEquip) return changed;
    if (const auto replaced = workshop.EquipGoods(gun.Int("id"))) changed.Note(*replaced);
    return changed;
}

void FlightModel::GetFuBenAward(const CCMD30003& request) {
    MData& taken = M("player_fuben_award").where({{"cityid", request.cityId}, {"star", request.star}});
    const auto award = MapManager::Instance().GetFuBenAwardVO(TableKey(request.cityId, request.star));
    if (!award || taken.find()) return;
    const std::vector<Pieces> entries = Entries(award->goods);
    // Every entry is checked before the first is given. A refusal therefore pays nothing, and
    // since no row is written the award can be claimed later.
    for (const Pieces& entry : entries) {
        if (!HasRoomFor(entry.Int(0), entry.Int(2))) return Refuse("BACKPACK_IS_FULL");
    }

    MData goods;
    for (const Pieces& entry : entries) {
        goods.Note(GiveGoods(entry.Int(0), entry.Int(1), entry.Int(2)));
        ListGain(entry.Int(0), entry.Int(2));
    }
    Reply("goods", goods);
    if (award->exp > 0) GainExperience(award->exp);
    const std::pair<int, int> currencies[] = {
        {GOODS_GOLD, award->gold}, {GOODS_CASH, award->cash}, {GOODS_POWER, award->energy}, {GOODS_LOVE, award->love}};
    for (const auto& [kind, amount] : currencies) {
        if (amount <= 0) continue;
        GainCurrency(kind, amount);
        ListGain(engine::ToText(kind), amount);
    }
    taken.AddData(
        {{"player_id", PLAYER_ID}, {"cityid", request.cityId}, {"star", request.star}, {"status", kAwardTaken}}, true);
    Reply("fubenaward", taken.select());
    SendPlayerInfo();
}

void FlightModel::GetTuJIanAward(const CCMD30004& request) {
    MData& collection = M("player_tujian");
    const MData entries = collection.where({{"goods_id", request.goods_id}}).select();
    int cash = 0;
    for (const Row& entry : entries) {
        const auto config = GoodsListManage::Instance().GetTuJianVO(TableKey(request.goods_id, entry.Int("star")));
        // Entries without a configured award, or not in the OPEN status, stay as they are. Two
        // open stars worth 10 and 20 are paid as one sum of 30; asking again finds both at AWARD
        // and pays nothing.
        if (!config || entry.Int("status") != TUJIAN_STATUS::OPEN) continue;
        entry.Set("status", TUJIAN_STATUS::AWARD);
        cash = engine::AddToBalance(cash, config->cash);
    }
    collection.Save();
    Reply("tujian", entries);
    if (cash > 0) {
        Gain("cash", cash);
        ListGain(C("GOODS_CASH"), cash);
    }
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
