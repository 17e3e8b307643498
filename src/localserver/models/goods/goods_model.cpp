/*
 * Receives the item commands and holds the handlers for wearing, taking off and using items.
 * HandleCMD picks a handler by command and, where two actions share one command, by the request's
 * type; the handlers fill the shared reply, which ReplyText then turns into the answer. Wearing
 * and taking off keep two tables in step: the location in "goods" and the status in "skill" of the
 * skill that the item carries. Both recalculate the player once the location has been changed.
 */
#include "localserver/models/goods/goods_model.hpp"

#include "game/base/kinds.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/state/skill_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

// Values of a request's type, each meant by its own command.
constexpr int kEquip = 1;
constexpr int kUnequip = 2;
constexpr int kAttach = 1;
constexpr int kDecompose = 2;

/// A gun replaces any gun; other items only one of their own subtype.
std::optional<Row> WornInPlaceOf(const Row& item) {
    const Json subtype = item.Int("type") == GoodsType::TYPE_1 ? Json() : item["subtype"];
    const MData worn =
        M("goods").where({{"location", ON_EQUIP}, {"type", item["type"]}, {"subtype", subtype}}).select();
    // Without this filter an item that is already worn would be found as its own predecessor and
    // reported as replaced.
    return worn.Filter([&](const Row& other) { return other != item; }).find();
}

/// Sets the status of the skill that an item carries, and answers its row when the player has one.
std::optional<Row> SwitchSkill(const Row& item, int status) {
    // A skillId of 0 means that the item carries no skill, so nothing is looked up.
    const int skillId = item.Int("skillId");
    const auto skill = skillId != 0 ? BaseModle::GetPlayerSkill(skillId) : std::nullopt;
    if (skill) {
        skill->Set("status", status);
        M("skill").Save();
    }
    return skill;
}

}  // namespace

// The tests compare with one value of the type, so a value that is neither of the two takes the
// else branch: an unknown equip takes the item off, and an unknown sale type sells.
std::string GoodsModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    switch (cmd) {
        case NetWorkCMD::EQUITMENT_GOODS:
            if (const auto& request = As<CCMD15030>(data); request.equip == kEquip) {
                EquipGoods(request.gid);
            } else {
                UnEquipGoods(request.gid);
            }
            break;
        case NetWorkCMD::WEAPON_PARTS:
            if (const auto& request = As<CCMD15301>(data); request.type == kAttach) {
                OnPartWeapon(request.gid, request.pid, request.hole_num);
            } else {
                OnUnloadWeaponPart(request.gid, request.pid, request.hole_num);
            }
            break;
        case NetWorkCMD::SALE_DECOM_GOODS:
            if (const auto& request = As<CCMD15306>(data); request.type == kDecompose) {
                OnDecomGoods(request);
            } else {
                OnSaleGoods(request);
            }
            break;
        case NetWorkCMD::UP_EQUIP_STAR: OnUpEquipStar(As<CCMD15020>(data).gid); break;
        case NetWorkCMD::GOODS_STREN: StrengthGoods(As<CCMD15062>(data)); break;
        case NetWorkCMD::GOODS_WASH: PolishGoods(As<CCMD15130>(data)); break;
        case NetWorkCMD::COMPOSE_GOODS: OnComposeGoods(As<CCMD15307>(data)); break;
        case NetWorkCMD::EQUIP_TEMP_EQUIPMENT: OnEquipTempEquipent(As<CCMD30011>(data)); break;
        case NetWorkCMD::UNEQUIP_TEMP_EQUIPMENT: OnUnEquipTempEquipent(As<CCMD30012>(data)); break;
        // This command shares its request type with wearing, and here the equip field holds how
        // many pieces to use.
        case NetWorkCMD::USE_DAOJU: OnUseDaoJu(As<CCMD15030>(data).gid, As<CCMD15030>(data).equip); break;
    }
    return ReplyText();
}

MData GoodsModel::GetPlayerGoods() {
    // A row can remain in the table after its item is gone, so both the location and the number
    // must show that it is still there.
    return M("goods").Filter([](const Row& row) { return row.Int("location") > DELETE && row.Real("num") > 0; });
}

// An unknown gid changes nothing and answers nothing. Otherwise the new item's skill goes on, the
// item worn in its place goes to the backpack, and the new one takes over. The trial equipment
// uses this method too, to swap guns in both directions.
std::optional<Row> GoodsModel::EquipGoods(int gid) {
    const auto item = getPlayerGoodsInfo(gid);
    if (!item) return std::nullopt;
    MData goods = MData::Of({*item});
    MData skills;
    if (const auto skill = IsWearable(item->Int("type")) ? SwitchSkill(*item, 1) : std::nullopt) {
        skills.AddData(*skill);
        if (const auto config = SkillManager::Instance().GetSkillVOByTypeId(skill->Int("skill_id"))) {
            // For an ActType of 2 and a skill at level 5 the task reads "jinengdengji|2|5".
            ReportTasks({fmt::format("jinengdengji|{}|{}", config->ActType, skill->Int("level"))});
        }
    }
    const auto replaced = WornInPlaceOf(*item);
    if (replaced) {
        replaced->Set("location", IN_BACKPACK);
        goods.AddData(*replaced);
        // When both items carry the same skill it has just been switched on for the new one, so
        // switching it off for the old one would leave the player without it.
        if (replaced->Int("skillId") != item->Int("skillId")) {
            if (const auto skill = SwitchSkill(*replaced, 0)) skills.AddData(*skill);
        }
    }
    item->Set("location", ON_EQUIP);
    M("goods").Save();
    // Comes after both locations are set, so that the old item no longer counts and the new one
    // does.
    CalculatePlayer();
    SendPlayerInfo();
    RETURN_DATA.Assign({{"type", kEquip},
                        {"id", gid},
                        {"oldId", replaced ? replaced->Int("id") : 0},
                        {"goods", goods},
                        {"skills", skills}});
    return replaced;
}

void GoodsModel::UnEquipGoods(int gid) {
    const auto item = getPlayerGoodsInfo(gid);
    if (!item) return;
    item->Set("location", IN_BACKPACK);
    M("goods").Save();
    if (const auto skill = IsWearable(item->Int("type")) ? SwitchSkill(*item, 0) : std::nullopt) {
        Reply("skills", MData::Of({*skill}));
    }
    CalculatePlayer();
    RETURN_DATA.Assign({{"type", kUnequip}, {"id", gid}, {"oldId", 0}});
    SendPlayerInfo();
}

void GoodsModel::OnUseDaoJu(int gid, int num) {
    const auto item = getPlayerGoodsInfo(gid);
    // A negative number has to be refused here, since subtracting it would enlarge the stack.
    if (!item || num < 0 || item->Real("num") < num) return Refuse("UPGRADE_NOT_ENOUGH");
    item->Subtract("num", num);
    if (item->Real("num") == 0) M("goods").Remove(*item);
    M("goods").Save();
    // Items of other subtypes are just used up here, without a further effect.
    if (item->Int("subtype") == GoodsType::SUB_TYPE_14) {
        GainExperience(item->Int("energy"));
        SendPlayerInfo();
    }
    Reply("goods", MData::Of({*item}));
}

}  // namespace nightreap::localserver
