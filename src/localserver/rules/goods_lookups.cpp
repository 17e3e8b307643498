#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "localserver/base_modle.hpp"

namespace nightreap::localserver {

Shared<GoodsBasic> BaseModle::GoodsTemplate(int goods_id) { return GoodsListManage::Instance().getBasicGood(goods_id); }

bool BaseModle::IsInTheGame(const Row& goods) { return bool(GoodsTemplate(goods.Int("goods_id"))); }

bool BaseModle::IsMaterial(int goods_id) {
    const Shared<GoodsBasic> basic = GoodsTemplate(goods_id);
    if (!basic) throw Error("There are no goods with the id {}", goods_id);
    return CheckIsMaterial(basic->type, basic->subtype);
}

bool BaseModle::IsWearable(int type) {
    return type == GoodsType::TYPE_2 || (type >= GoodsType::TYPE_6 && type <= GoodsType::TYPE_8);
}

std::optional<Row> BaseModle::getPlayerGoodsInfo(int gid) { return M("goods").where({{"id", gid}}).find(); }

std::optional<Row> BaseModle::GetPlayerGoodsByGoodsId(int goods_id) {
    return M("goods").where({{"goods_id", goods_id}}).find();
}

MData BaseModle::getGoodsByLocation(int location) { return M("goods").where({{"location", location}}).select(); }

MData BaseModle::WornGoods() { return getGoodsByLocation(ON_EQUIP).Filter(IsInTheGame); }

std::optional<Row> BaseModle::PartThatCounts(int gid) {
    const auto part = getPlayerGoodsInfo(gid);
    return part && IsInTheGame(*part) ? part : std::nullopt;
}

MData BaseModle::getListByIds(std::string_view table, std::string_view fieldname, std::span<const int> ids) {
    return M(table).Filter([&](const Row& row) { return std::ranges::find(ids, row.Int(fieldname)) != ids.end(); });
}

void BaseModle::delete_goods(int gid) {
    if (const auto row = getPlayerGoodsInfo(gid)) row->Set("location", C("DELETE"));
}

void BaseModle::UpdatePlayerGoodsInfo(int gid, const Row& data) {
    const auto row = getPlayerGoodsInfo(gid);
    if (!row) return;
    row->Assign(data);
    M("goods").Save();
}

std::optional<Row> BaseModle::GetPlayerSkill(int skill_id) { return M("skill").where({{"skill_id", skill_id}}).find(); }

Row BaseModle::addPlayerSkill(int player_id, int skill_id, int level, int status) {
    if (const auto owned = GetPlayerSkill(skill_id)) return *owned;
    const Row skill{
        {"id", skill_id}, {"skill_id", skill_id}, {"player_id", player_id}, {"level", level}, {"status", status}};
    M("skill").AddData(skill, true);
    return skill;
}

}  // namespace nightreap::localserver
