/*
 * Names an item's category, using a table of equipment names indexed by subtype for type 10 and a
 * keyed list for the rest.
 */
#include "game/data/state/goods_sort_list.hpp"

namespace nightreap {

namespace {

constexpr int kEquipmentType = 10;
constexpr int kFirstEquipmentSubtype = 9;
constexpr const char* kEquipmentNames[] = {"神弓类", "血斧类", "魔匕类", "天剑类",   "仙琴类",  "护腕类", "护手类",
                                           "裤子类", "鞋子类", "腰带类", "衣服类",   "戒指类",  "饰品类", "坐骑类",
                                           "戒指类", "时装类", "婚戒类", "法宝时装", "挂饰时装"};

}  // namespace

GoodsSortList::GoodsSortList()
    : goodsSort{{10, "装备类"}, {15, "宝石类"}, {20, "护符类"},     {25, "丹药类"}, {30, "灵兽坐骑类"},
                {35, "任务类"}, {40, "技能类"}, {45, "生产材料类"}, {50, "经脉类"}, {80, "其他类"},
                {81, "庄园类"}, {82, "八神珠"}, {83, "神器类"}} {}

std::string GoodsSortList::getSort(int type, int subType) const {
    if (type != kEquipmentType) return goodsSort.Get(type, "无类别");
    // The subtraction is done in 64 bits, so no subtype can overflow it. Subtype 9 gives index 0
    // and 27 the last, 18; outside that the name is empty.
    const int64_t index = int64_t{subType} - kFirstEquipmentSubtype;
    return index >= 0 && index < std::ssize(kEquipmentNames) ? kEquipmentNames[index] : "";
}

}  // namespace nightreap
