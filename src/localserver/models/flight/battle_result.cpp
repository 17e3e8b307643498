/*
 * Turns the result that the client sends after a fight into map progress, money, experience and
 * goods. It depends on the pending row in player_fuben that GetDropPool wrote: the picked items
 * are matched against that row, which is cleared before anything is paid, so the same fight cannot
 * be submitted twice. Equipment gets its star and skill at this point, not when the drops were
 * first rolled. GiveLoot then decides between backpack and mail for all the equipment at once.
 */
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/models/flight/drop_pools.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/models/flight/map_progress.hpp"
#include "localserver/rules/draws.hpp"

namespace nightreap::localserver {
namespace {

// One piece of equipment, rolled but not yet handed out. A skillId of 0 means that it has no
// skill.
struct DroppedEquipment {
    int goodsId;
    int star;
    int skillId;
};

/// Each piece draws its own star and skill, among all the entries that the drop table has for those goods.
void RollEquipment(const ItemVO& picked, int dropId, std::vector<DroppedEquipment>& rolled) {
    const auto table = DropTable::Instance().GetDropVOById(dropId);
    // This is a copy of the list, so the erasing below leaves the shared drop table whole.
    DropItems variants = table ? table->items : DropItems();
    std::erase_if(variants, [&](const auto& item) {
        return item->type != DropType::DROP_TYPE6 || item->goods_id != picked.goods_id;
    });
    for (int piece = 0; piece < picked.num && !variants.empty(); ++piece) {
        const ItemVO& variant = *variants.at(FlightModel::GetDropIndex(variants));
        // The two comma lists run in parallel: get_rand answers a position in the weights, which
        // is then read from the skills. With skills "11,12" and weights "30,70", position 1 gives
        // skill 12. A position without a skill gives 0.
        const int skillId = Pieces(variant.skill, ',').IntOrZero(get_rand(engine::Split(variant.skillpro, ',')));
        rolled.push_back({picked.goods_id, variant.star, skillId});
    }
}

}  // namespace

void FlightModel::OnSubmitFligthResult(const CCMD15305& request) {
    MData& pending = M("player_fuben");
    if (pending.IsNull()) return;
    // Has to be read before the pending row is cleared, since the rolled ids and their drop table
    // are in it.
    const DropItems picked = PickedItems(request.goods_str);
    const MapVO& map = *MapManager::Instance().GeMapVOById(request.cityId, request.mapId);
    // Uses the same columns as EnterScene: level 1 takes the table of the pending row, level 2
    // takes dropid1 and level 3 takes dropid2.
    const int dropId = ByDifficulty(request.level, pending.record().Int("drop_id"), map.dropid1, map.dropid2);
    // Throws when the player has no row for the map. Coming before the clearing and the payments,
    // that leaves the fight pending and pays nothing.
    const bool isCityComplete = RecordClear(request);
    pending.Clear();
    pending.Save();

    const int gold = engine::AddToBalance(map.gold, SumOfType(picked, DropType::DROP_TYPE1));
    const int cash = SumOfType(picked, DropType::DROP_TYPE7);
    Gain("gold", gold);
    Gain("cash", cash);
    PayExperience(map, request);
    GiveLoot(picked, dropId);
    RETURN_DATA.Assign({{"player_map", GetPlayerMap()},
                        {"gold", gold},
                        {"cash", cash},
                        {"score", request.score},
                        {"star", request.star},
                        {"level", request.level}});

    std::vector<std::string> ops = {"goods", "guanka", "wanmeitongguan", fmt::format("kill|{}", request.monster_num)};
    if (isCityComplete) ops.push_back(fmt::format("wanchengquyu|{}|{}", request.cityId, request.level));
    ReportTasks(ops);
    SendPlayerInfo();
}

void FlightModel::PayExperience(const MapVO& map, const CCMD15305& request) {
    // The experience is a comma list with one entry for each difficulty, so level 2 reads position
    // 1. A missing entry counts as 0.
    const int base = Pieces(map.exp, ',').IntOrZero(request.level - 1);
    const auto vip = EquipManager::Instance().GetVIPVO(PLAYER_INFO.Int("vip"));
    // The bonus is a percentage, rounded up: with a base of 50 and an Exp of 15 it is 7.5, so 8,
    // and 58 in all.
    const int bonus = vip ? engine::CeilToInt(static_cast<float>(vip->Exp) / 100 * static_cast<float>(base)) : 0;
    const int paid = engine::AddToBalance(base, bonus);
    // The limited city raises no level, so the reply gives the current one as both old and new.
    if (request.cityId == LIMIT_FUBEN_CITYID) {
        RETURN_DATA.Assign(
            {{"old_level", PLAYER_LEVEL()}, {"new_level", PLAYER_LEVEL()}, {"old_energy", 0}, {"new_energy", 0}});
    } else {
        GainExperience(paid);
    }
    Reply("exp", paid);
    Reply("vipexp", bonus);
}

// Works in two passes, because the number of cells must be known before the first piece is handed
// out. Items of 1 and 2 pieces need 3 cells; when those are not free, all three pieces go by mail,
// even if one would have fitted. Materials stay out of that count.
void FlightModel::GiveLoot(const DropItems& items, int dropId) {
    std::vector<DroppedEquipment> equipment;
    int cellsNeeded = 0;
    DropItems materials;
    for (const auto& item : items) {
        if (item->type != DropType::DROP_TYPE6 || !GoodsTemplate(item->goods_id)) continue;
        if (IsMaterial(item->goods_id)) {
            materials.push_back(item);
        } else {
            cellsNeeded += item->num;
            RollEquipment(*item, dropId, equipment);
        }
    }

    MData goods;
    MData skills;
    const bool fits = CheckPlayerBackPack(cellsNeeded);
    for (const auto& [goodsId, star, skillId] : equipment) {
        ListGain(goodsId, 1);
        if (!fits) {
            // The rolled skill travels with the mail as text; the skill row is added only for
            // pieces that go straight to the backpack.
            SendByMail(goodsId, star, 1, engine::ToText(skillId));
            continue;
        }
        if (skillId > 0) skills.Note(addPlayerSkill(PLAYER_ID, skillId, 1, 0));
        goods.Note(GiveGoods(goodsId, star, 1, IN_BACKPACK, skillId));
    }
    for (const auto& material : materials) {
        ListGain(material->goods_id, material->num);
        goods.Note(GiveGoods(material->goods_id, 1, material->num));
    }
    Reply("goods", goods);
    Reply("skills", skills);
}

}  // namespace nightreap::localserver
