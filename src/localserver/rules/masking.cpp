#include "localserver/rules/masking.hpp"

#include "engine/core/random.hpp"
#include "engine/text/numbers.hpp"
#include "localserver/base_modle.hpp"

namespace nightreap::localserver {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kPlayerCounts[] = {"level", "cash", "gold", "love", "honour", "energy", "exp"};
constexpr std::string_view kGoodsCounts[] = {"num", "stren_num"};

/// Reads all members before it changes any, so that a damaged record is never left half masked.
void Shift(const Row& record, Names counts, int offset) {
    std::vector<std::pair<std::string_view, int>> values;
    for (const Names names : {Names(BASE_FIELD), counts}) {
        for (const std::string_view name : names) values.emplace_back(name, record.Int(name));
    }
    for (const auto& [name, value] : values) record.Set(name, engine::WrapAdd(value, offset));
}

void Mask(const Row& record, Names counts) {
    const int offset = BaseModle::getRandnum();
    Shift(record, counts, offset);
    record.Set(RAND_NUM_NAME, offset);
}

void MaskAttribute(const Row& attribute) {
    const int offset = BaseModle::getRandnum();
    attribute.Add("fieldvalue", offset);
    attribute.Set(RAND_NUM_NAME, offset);
}

}  // namespace

void MaskPlayer(const Row& player) { Mask(player, kPlayerCounts); }

void MaskGoods(const Row& goods) { Mask(goods, kGoodsCounts); }

void ShiftStats(const Row& record, int offset) { Shift(record, {}, offset); }

void AddGoodsAttribute(int gid, int type, const std::string& fieldname, int value) {
    const Row attribute{{"player_id", BaseModle::PLAYER_ID},
                        {"gid", gid},
                        {"type", engine::ToText(type)},
                        {"fieldname", fieldname},
                        {"fieldvalue", value}};
    MaskAttribute(attribute);
    M("goods_attribute").AddData(attribute, true);
}

Unmasked::Unmasked(Row goods) : goods_(std::move(goods)) { BaseModle::AddRandNum(goods_, false); }

Unmasked::~Unmasked() { BaseModle::AddRandNum(goods_, true); }

int BaseModle::getRandnum() { return engine::Random::Range(100, 2000); }

void BaseModle::AddRandNum(const Row& row, bool isAdd) {
    const int offset = row.Int(RAND_NUM_NAME);
    Shift(row, kGoodsCounts, isAdd ? offset : engine::WrapSubtract(0, offset));
}

void BaseModle::CheckAnti() {
    if (PLAYER_INFO.Has(RAND_NUM_NAME)) return;
    // The player's offset marks the whole save as done, so everything is loaded before it is set.
    MData& goods = M("goods");
    MData& attributes = M("goods_attribute");
    MData& bonuses = M("player_attribute");
    MData& guideSteps = M("pnewstep");

    for (const Row& row : goods) {
        if (!row.Has(RAND_NUM_NAME)) MaskGoods(row);
    }
    goods.Save();
    for (const Row& row : attributes) {
        if (!row.Has(RAND_NUM_NAME) && CheckIsBASE_FIELD(row.Text("fieldname"))) MaskAttribute(row);
    }
    if (!attributes.IsNull()) attributes.Save();
    if (PLAYER_INFO.IsEmpty()) return;

    MaskPlayer(PLAYER_INFO);
    SavePlayer();
    if (PLAYER_INFO.Int("newstep") > 0) {
        for (const char* step : {"1", "8"}) guideSteps.AddData({{"key", step}}, true);
    }
    if (!bonuses.IsNull()) ShiftStats(bonuses.record(), PLAYER_RAND_NUM());
}

}  // namespace nightreap::localserver
