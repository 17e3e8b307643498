#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/rules/draws.hpp"
#include "localserver/rules/masking.hpp"
#include "localserver/times.hpp"

namespace nightreap::localserver {
namespace {

/// The members of a new row in their stored order, with the template's base values.
Row BaseRow(const GoodsBasic& basic) {
    return {
        {"id", GetAutoId("goods")},
        {"goods_id", basic.goods_id},
        {"goods_name", basic.goods_name},
        {"type", basic.type},
        {"subtype", basic.subtype},
        {"num", 1},
        {"parts", basic.initParts},
        {"def", basic.baseDef},
        {"hp", basic.baseHP},
        {"mp", 0},
        {"hit", basic.baseDex},
        {"dodge", basic.baseDodge},
        {"crit", basic.crit},
        {"crit_hurt", basic.crit_hurt},
        {"ten", basic.baseTenacity},
        {"speed", basic.baseSpeed},
        {"attack", basic.baseAttack},
        {"weapon_speed", basic.baseRate},
        {"att_distan", engine::CeilToInt(basic.range)},
        {"penetration", basic.penetration},
        {"ant_penetration", 0},
        {"bullet_num", basic.baseClip},
        {"reload_speed", basic.reloadSpeed},
        {"exp_get", 0},
        {"euip_drop", 0},
        {"glod_get", 0},
        {"skill_cd", 0},
        {"skill_effct_delay", 0},
        {"skill_tigger", 0},
        {"skill_effect_anti", 0},
        {"tjbq_anti", 0},
        {"wxcfq_anti", 0},
        {"sdq_anti", 0},
        {"jjbq_anti", 0},
        {"cfq_anti", 0},
        {"qjq_anti", 0},
        {"level", 1},
        {"star", 1},
        {"isUpStar", 1},
        {"quality", 1},
        {"tired", 0},
        {"max_stren", basic.maxStren},
        {"energy", basic.energy},
        {"sell_price", basic.sell_price},
        {"stren_num", 0},
        {"polish_num", 0},
        {"exp", 0},
        {"max_exp", 0},
        {"motility", 0},
        {"holes", ""},
        {"polish_pro", ""},
        {"new_polish_pro", ""},
        {"randpro", ""},
        {"skillId", 0},
    };
}

void ScaleForStar(const Row& row, int type, int star) {
    const auto scaling = EquipManager::Instance().GetEquipPolishStar(TableKey(type, star));
    if (star <= 1 || !scaling) return;
    const Unmasked unmasked(row);
    for (const std::string& stat : engine::Split(scaling->property, ',')) {
        // The list also serves polishing, whose percentages are no members of an item.
        if (row.Has(stat)) row.Set(stat, engine::CeilToInt(static_cast<float>(row.Int(stat)) * scaling->provalue));
    }
}

/// A mail from the game server may bring any number. A count below 0 holds none.
void AddToStack(const Row& stack, int num) {
    if (stack.Real("num") < 0) stack.SetReal("num", 0);
    stack.GainReal("num", num);
}

Row StackMaterial(const GoodsBasic& basic, int num, int location) {
    const Row fresh = BaseModle::initgoodsInfo(basic);
    if (const auto held = BaseModle::GetPlayerGoodsByGoodsId(basic.goods_id)) {
        AddToStack(*held, num);
        return *held;
    }
    fresh.Set("location", location);
    fresh.SetReal("num", 0);
    AddToStack(fresh, num);
    M("goods").AddData(fresh);
    return fresh;
}

void AddMountedPart(const GoodsBasic& basic) {
    const Row part = BaseModle::initgoodsInfo(basic);
    part.Set("player_id", BaseModle::PLAYER_ID);
    part.Set("location", C("PART_ON_EQUIP"));
    M("goods").AddData(part);
}

}  // namespace

Row BaseModle::initgoodsInfo(const GoodsBasic& basic) {
    const Row row = BaseRow(basic);
    const std::array<int, RAND_VALE_FIELD.size()> maxima = {basic.maxHp,   basic.maxDef, basic.maxHit,   basic.maxDodge,
                                                            basic.maxCrit, basic.maxTen, basic.maxAttack};
    for (size_t index = 0; index < maxima.size(); ++index) {
        const int base = row.Int(RAND_VALE_FIELD[index]);
        if (maxima[index] >= base) row.Set(RAND_VALE_FIELD[index], engine::Random::Range(base, maxima[index]));
    }
    MaskGoods(row);
    return row;
}

MData BaseModle::GiveGoods(int goods_id, int star, int num, int location, int skill_id) {
    const Shared<GoodsBasic> basic = GoodsTemplate(goods_id);
    M("goods").Save();
    if (IsMaterial(goods_id)) return MData::Of({StackMaterial(*basic, num, location)});

    star = std::max(star, 1);
    const std::vector<int> partIds = Pieces(basic->initParts, ',').Ids();
    MData made;
    for (int piece = 0; piece < num; ++piece) {
        const Row row = initgoodsInfo(*basic);
        ScaleForStar(row, basic->type, star);
        for (const int partId : partIds) AddMountedPart(*GoodsTemplate(partId));
        if (IsWearable(basic->type)) row.Set("randpro", GetDropRandPro(basic->type, star));
        row.Set("skillId", skill_id);
        row.Set("player_id", PLAYER_ID);
        row.Set("location", location);
        row.Set("parts", engine::Join(partIds, "|"));
        row.Set("star", star);
        M("goods").AddData(row);
        made.AddData(row);
        for (const Pieces& property : Entries(row.Text("randpro"))) {
            AddGoodsAttribute(row.Int("id"), GOODS_ATT_DROP, property[0], property.Int(1));
        }
        if (basic->type == GoodsType::TYPE_1) AddTuJian(goods_id, star);
    }
    return made;
}

int BaseModle::give_goods(std::string_view goods, int location, int num, int skill_id) {
    const Pieces idAndStar(goods);
    const MData rows = GiveGoods(idAndStar.Int(0), idAndStar.IntOrZero(1), num, location, skill_id);
    return rows.IsNull() ? 0 : rows.Last().Int("id");
}

int BaseModle::give_goods(std::string_view goods, std::string_view location, int num, int skill_id) {
    return give_goods(goods, engine::ParseInt(location), num, skill_id);
}

std::string BaseModle::GetDropRandPro(int type, int star) {
    auto& tables = EquipManager::Instance();
    const auto config = tables.GetDropEquipConfigVO(TableKey(type, star));
    if (!config) return {};
    std::vector<std::string> properties;
    for (const std::string& name : DrawDistinct(config->propeties, config->propeties_pro, config->propety_num)) {
        const auto values = tables.GetDropEquipProValueVO(TableKey(type, star, name));
        if (!values) return {};
        const int value = intval(DrawEntry(values->propeties_value, values->propeties_value_pro));
        properties.push_back(fmt::format("{}|{}", name, value));
    }
    return engine::Join(properties, ",");
}

void BaseModle::AddTuJian(int goods_id, int star) {
    MData& collection = M("player_tujian");
    if (!collection.where({{"goods_id", goods_id}, {"star", star}}).find()) {
        collection.AddData({{"player_id", PLAYER_ID}, {"goods_id", goods_id}, {"star", star}, {"status", 1}});
    }
    collection.Save();
}

int BaseModle::PushGoodsInMail(int type, const std::string& title, const std::string& content, std::string_view goods,
                               int num, const std::string& skill, const std::string& skillpro) {
    const Row mail{
        {"id", GetAutoId("mail")},
        {"player_id", PLAYER_ID},
        {"type", type},
        {"title", title},
        {"content", content},
        {"award", goods.empty() ? std::string() : fmt::format("{}|{}", goods, num)},
        {"skill", skill},
        {"skillpro", skillpro},
        {"state", C("MAIL_NEW")},
        {"sendtime", time()},
        {"gottime", 0},
    };
    M("mail").AddData(mail, true);
    return mail.Int("id");
}

void BaseModle::SendByMail(int goods_id, int star, int num, const std::string& skill) {
    PushGoodsInMail(MAIL_TYPE_SYS, L("SYS_MAIL_TITLE_1"), L("SYS_MAIL_CONTENT_1"), fmt::format("{}|{}", goods_id, star),
                    num, skill, {});
    mails_.AddData(M("mail").Last());
    Reply("mail", mails_);
    Inform("BACKPACK_IS_FULL_PUT_IN_MAIL");
}

}  // namespace nightreap::localserver
