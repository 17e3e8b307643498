/*
 * Holds the checks, payments and gains that the models share through BaseModle. The Check methods
 * only read, the Cost methods deduct without checking, and Pay and PayMaterial join the two and
 * put a refusal into the reply when the player has too little.
 */
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/kinds.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/times.hpp"

namespace nightreap::localserver {

bool BaseModle::CheckPlayerLove(int num) { return Loomkit::DBUserManager::Instance().DataBase().PlayADTimes >= num; }

bool BaseModle::CheckIsMaterial(int type, int subtype) {
    return type == GoodsType::TYPE_4 && subtype >= GoodsType::SUB_TYPE_8 && subtype <= GoodsType::SUB_TYPE_17;
}

// Answers the id of the row that covers the amount, or 0 when the goods are absent or too few.
int BaseModle::CheckMaterial(int goods_id, int num) {
    const auto row = GetPlayerGoodsByGoodsId(goods_id);
    return row && row->Real("num") >= num ? row->Int("id") : 0;
}

bool BaseModle::CheckPlayerBackPack(int num) const {
    const auto takesCell = [](const Row& row) { return row.Int("type") != GoodsType::TYPE_4 && row.Real("num") > 0; };
    // Goods of TYPE_4 and rows down to zero take no cell. With 20 cells and 19 taken, one more
    // fits and two do not.
    return PLAYER_INFO.Int("cell_num") >= num + std::ranges::count_if(getGoodsByLocation(IN_BACKPACK), takesCell);
}

void BaseModle::CostPlayerEnergy(int num) {
    // The restore clock stands still while the energy is full.
    if (CheckPlayerEnergy(PLAYER_INFO.Int("max_energy"))) PLAYER_INFO.Set("energy_time", time());
    // Deducted after the clock is set, since the energy would no longer test as full.
    CostPlayerItem("energy", num);
    SavePlayer();
}

void BaseModle::CostPlayerLove(int num) {
    Loomkit::DBUserManager::Instance().DataBase().PlayADTimes -= num;
    spentLove_ += num;
}

// Hands over the amount spent since the last call and starts the tally again at zero.
int BaseModle::TakeSpentLove() { return std::exchange(spentLove_, 0); }

void BaseModle::CostPlayerMaterial(int goods_id, int num) {
    if (const auto row = GetPlayerGoodsByGoodsId(goods_id)) {
        // A used-up material keeps its row with num 0, so PayMaterial can still read it after the
        // deduction.
        row->Set("num", std::max(engine::WrapSubtract(row->Int("num"), num), 0));
    }
}

bool BaseModle::Pay(std::string_view currency, int64_t price) {
    if (!CheckPlayerItem(currency, price)) {
        Refuse(engine::ToUpper(currency) + "_NOT_ENOUGH");
        return false;
    }
    CostPlayerItem(currency, static_cast<int>(price));
    SavePlayer();
    return true;
}

bool BaseModle::PayMaterial(int goods_id, int num, std::string_view refusalKey, MData& changed) {
    if (CheckMaterial(goods_id, num) == 0) {
        Refuse(refusalKey);
        return false;
    }
    CostPlayerMaterial(goods_id, num);
    changed.Note(*GetPlayerGoodsByGoodsId(goods_id));
    M("goods").Save();
    return true;
}

void BaseModle::Gain(std::string_view fieldname, int64_t amount) {
    PLAYER_INFO.GainReal(fieldname, amount);
    SavePlayer();
}

void BaseModle::GainCurrency(int kind, int amount) {
    constexpr std::array kFields = {"gold", "cash", "energy", "love"};
    // The currency kinds must follow GOODS_GOLD in this order: the next number is cash. A kind
    // outside the four makes at() throw.
    Gain(kFields.at(kind - GOODS_GOLD), amount);
}

void BaseModle::ListGain(Json goods_id, Json num) {
    gains_.AddData({{"goods_id", std::move(goods_id)}, {"num", std::move(num)}});
    Reply("gotGoods", gains_);
}

}  // namespace nightreap::localserver
