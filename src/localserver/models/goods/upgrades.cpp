/*
 * Improves items in two ways: strengthening, which raises stats level by level, and raising the
 * star, which multiplies attack, hit and crit. Both check the item, look up what the step costs
 * and pay before they change a stat. Strengthening with materials and gold buys one level, while
 * cash buys the levels up to the player's own at once.
 */
#include "engine/core/log.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/rules/masking.hpp"

namespace nightreap::localserver {
namespace {

/// The rows of an item's strengthening levels. When one is missing it is logged, and nothing is answered.
std::optional<RecordList<StrengthVO>> LevelRows(const Row& item, int first, int last) {
    RecordList<StrengthVO> rows;
    for (int level = first; level <= last; ++level) {
        const std::string key = TableKey(item.Int("type"), item.Int("subtype"), level);
        rows.push_back(EquipManager::Instance().GetStrengthVO(key));
        if (!rows.back()) {
            engine::LogError("The strengthening table has no row {}", key);
            return std::nullopt;
        }
    }
    return rows;
}

// Applies the levels one after another, so each builds on the stats that the one before it left.
void Strengthen(const Row& item, const RecordList<StrengthVO>& levels) {
    // Has to live through the whole loop, which reads and writes the stats by their plain values.
    const Unmasked unmasked(item);
    for (const auto& level : levels) {
        for (size_t index = 0; index < level->properties.size(); ++index) {
            const std::string& stat = level->properties[index];
            // A value of a quarter of PERCENT_BASE gives a factor of 1.25. A stat of 100 then
            // becomes 126, and a second such level makes it 158, from 158.5 rounded down. The
            // added 1 lets even a factor of 1 raise the stat.
            const float factor = static_cast<float>(level->values.at(index)) / PERCENT_BASE + 1;
            item.Set(stat, engine::FloorToInt(factor * static_cast<float>(item.Int(stat)) + 1));
        }
        item.Add("stren_num", 1);
        item.Set("level", item["stren_num"]);
    }
}

}  // namespace

void GoodsModel::StrengthGoods(const CCMD15062& request) {
    const auto item = getPlayerGoodsInfo(request.gid);
    if (!item) return Refuse("GOODS_STREN_ERROR1");
    if (item->Real("stren_num") >= item->Int("max_stren")) return Refuse("GOODS_STREN_ERROR4");
    if (item->Int("level") >= PLAYER_LEVEL()) return Refuse("ROLE_LEVEL_NOT_REACH");

    EquipManager::Instance().ResetStrengthConfig();
    const bool withCash = request.type != 0;
    const int next = item->Real("stren_num") + 1;
    // With cash, an item strengthened 7 times and a player at level 10 buy levels 8, 9 and 10
    // together.
    const int last = withCash ? RoleManager::Instance().roleBaseInfo()->level : next;
    const auto levels = LevelRows(*item, next, last);
    if (!levels || levels->empty()) return;
    // The sum covers many levels, so it is kept in 64 bits.
    int64_t cash = 0;
    for (const auto& level : *levels) cash += level->cash;
    if (!(withCash ? Pay("cash", cash) : PayOneLevel(*levels->front()))) return;

    Strengthen(*item, *levels);
    M("goods").Save();
    // A part fitted to a gun counts towards the player as well, not just what is worn directly.
    if (const int location = item->Int("location"); location == ON_EQUIP || location == PART_ON_EQUIP) {
        CalculatePlayer();
    }
    Reply("result", "1");
    ReportTasks({"qianghua", fmt::format("qianghuadengji|{}|{}|{}", item->Int("type"), item->Int("subtype"), last)});
    MData goods = MData::Of({*item});
    // The material rows are read again after paying, so that the reply shows what is left of them.
    goods.Note(getListByIds("goods", "goods_id", levels->front()->goodsList));
    Reply("goods", goods);
    SendPlayerInfo();
}

// Checks every material before anything is taken, then pays the gold, and takes the materials
// last. A refusal at either point therefore costs the player nothing.
bool GoodsModel::PayOneLevel(const StrengthVO& level) {
    for (size_t index = 0; index < level.goodsList.size(); ++index) {
        if (CheckMaterial(level.goodsList[index], level.goodsNumList.at(index)) == 0) {
            Refuse("GOODS_STREN_ERROR3");
            return false;
        }
    }
    if (!Pay("gold", level.gold)) return false;
    for (size_t index = 0; index < level.goodsList.size(); ++index) {
        // The first loop has already checked this index with at().
        CostPlayerMaterial(level.goodsList[index], level.goodsNumList[index]);
    }
    return true;
}

void GoodsModel::OnUpEquipStar(int gid) {
    const auto item = getPlayerGoodsInfo(gid);
    if (!item) return;
    const int star = item->Int("star");
    if (star >= kTopStar) return Refuse("IS_TOP_STAR");
    EquipManager::Instance().ResetEquiStarConfig();
    // The row is keyed by the item and its present star, so it describes the step from that star
    // to the next.
    const auto step = EquipManager::Instance().GetEquiStarVO(TableKey(item->Int("goods_id"), star));
    MData goods;
    if (!step || !PayMaterial(step->material, step->material_num, "GOODS_UPSTAR_NOT_ENOUGH", goods)) return;

    const std::pair<const char*, float> factors[] = {
        {"attack", step->attack}, {"hit", step->hit}, {"crit", step->crit}};
    for (const auto& [stat, factor] : factors) {
        // Rounded up: an attack of 10 with a factor of 1.25 becomes 13.
        item->SetReal(stat, engine::CeilToInt(factor * static_cast<float>(item->Real(stat))));
    }
    item->Set("star", star + 1);
    item->Set("isUpStar", 1);
    AddTuJian(item->Int("goods_id"), star + 1);
    goods.Note(*item);
    Inform("GOODS_UPSTAR_SUCCESS");
    Reply("goods", goods);
}

}  // namespace nightreap::localserver
