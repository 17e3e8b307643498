/*
 * Keeps the player's items in three views keyed by instance id: everything owned, the backpack and
 * what is worn. The views point to shared records, so a new location set on one is seen through
 * the others. Server rows get their type and name from the goods table, are merged into the views
 * and open their TuJian entry; rows without a template stay out and are reported to the player.
 * Equip replies then move items between backpack and worn gear. Each view's own order is the
 * display order, so changes are followed by a new sort.
 */
#include "game/data/state/goods_list_manage.hpp"

#include <tuple>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "game/base/kinds.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/display_order.hpp"

namespace nightreap {

namespace {

constexpr int kCountOfUnknownItem = 20;

/// The item types in the order in which the bag shows them.
constexpr int kTypesInOrder[] = {GoodsType::TYPE_1, GoodsType::TYPE_2, GoodsType::TYPE_6, GoodsType::TYPE_7,
                                 GoodsType::TYPE_8, GoodsType::TYPE_3, GoodsType::TYPE_4};

// The sort key is the type's position in the table above: TYPE_1 gets 0, TYPE_6 gets 2 and TYPE_4
// gets 6. A type that is not listed leaves ordertype as it was.
void SetOrderType(GoodsInfo& item) {
    const int* place = std::ranges::find(kTypesInOrder, item.type);
    if (place != std::end(kTypesInOrder)) item.ordertype = static_cast<int>(place - kTypesInOrder);
}

/// The row's own name, as the game called it when the row was made; an older row has only its goods id.
std::string NameOfTakenOut(const GoodsInfo& item) {
    if (!item.name.empty()) return item.name;
    return engine::Replace(TextOf("GEAR_UNNAMED"), "#", engine::ToText(item.goods_id));
}

}  // namespace

// Must run before the first UpdateGoodsInfo: without templates, its rows would count as unknown
// and be reported as taken out.
void GoodsListManage::InitData() {
    const auto& tables = LocalDataManager::Instance();
    tables.LoadTable("goodsBasic", goodsBasic);
    tables.LoadTable("equipproperty", equipPropertyList);
    tables.LoadTable("tujian", TuJianVODic);
}

// On failure the item is left untouched, so an unknown row keeps the type and name it came with,
// which TellOfTakenOut relies on.
bool GoodsListManage::FillFromTemplate(GoodsInfo& item) const {
    const auto basic = getBasicGood(item.goods_id);
    if (!basic) return false;
    item.type = basic->type;
    item.subtype = basic->subtype;
    item.name = basic->goods_name;
    return true;
}

// Handles the rows as changes: items that the list does not mention stay as they are. Sorting
// waits until all rows are merged, so it is done once per view.
void GoodsListManage::UpdateGoodsInfo(const std::vector<Shared<GoodsInfo>>& list) {
    std::vector<Shared<GoodsInfo>> unknown;
    for (const auto& item : list) {
        if (!FillFromTemplate(*item)) {
            unknown.push_back(item);
            continue;
        }
        SetOrderType(*item);
        Merge(item);
        CheckTuJian(*item);
    }
    ReSetGoodsOrder(GoodsList);
    ReSetGoodsOrder(BackPackGoodsList);
    ReSetGoodsOrder(CurEquipGoodsList);
    TellOfTakenOut(unknown);
}

void GoodsListManage::TellOfTakenOut(const std::vector<Shared<GoodsInfo>>& unknown) {
    // A worn gun leaves the player bare-handed and other worn gear leaves its slot empty, which the player must
    // mend; the rest is only missed. The row still says what kind of goods it held.
    std::vector<std::string> gun;
    std::vector<std::string> worn;
    std::vector<std::string> carried;
    for (const auto& item : unknown) {
        // The insert comes last on purpose: only a row that is really told is remembered, and a
        // row that was empty or gone can still be told if it comes back.
        if (item->num <= 0 || item->location == GoodsLocation::Gone || !toldTakenOut_.insert(item->id).second) continue;
        const bool isWorn = item->location == GoodsLocation::Equiping;
        std::vector<std::string>& kind = !isWorn ? carried : item->type == GoodsType::TYPE_1 ? gun : worn;
        const std::string name = NameOfTakenOut(*item);
        // Several rows with the same name are listed once within their notice.
        if (std::ranges::find(kind, name) == kind.end()) kind.push_back(name);
    }
    // The box told last is read first.
    auto& notices = Loomkit::PlayerNotices::Instance();
    if (!carried.empty()) notices.Tell({"GEAR_TAKEN_OUT", engine::Join(carried, ", "), ""});
    if (!worn.empty()) notices.Tell({"GEAR_TAKEN_OUT_WORN", engine::Join(worn, ", "), ""});
    if (!gun.empty()) notices.Tell({"GEAR_TAKEN_OUT_GUN", engine::Join(gun, ", "), ""});
}

void GoodsListManage::Merge(const Shared<GoodsInfo>& item) {
    const int id = item->id;
    if (item->num <= 0 || item->location == GoodsLocation::Gone) {
        for (GoodsView* view : {&GoodsList, &BackPackGoodsList, &CurEquipGoodsList}) view->Remove(id);
        return;
    }

    // Must be read before the Set below, after which every id would be contained.
    const bool isNew = !GoodsList.Contains(id);
    GoodsList.Set(id, item);

    // A known item that is now worn stays in the backpack: moving it is the equip reply's business.
    if (item->location == GoodsLocation::Parting) {
        BackPackGoodsList.Remove(id);
    } else if (item->location == GoodsLocation::BackPack || BackPackGoodsList.Contains(id)) {
        BackPackGoodsList.Set(id, item);
    }

    // A worn item seen for the first time goes straight to the worn view. One that sits in the
    // backpack only gets its fresh record there, and enters the worn view when OnEquipment runs.
    if (item->location != GoodsLocation::Equiping) {
        CurEquipGoodsList.Remove(id);
    } else if (isNew || CurEquipGoodsList.Contains(id)) {
        CurEquipGoodsList.Set(id, item);
    }
}

// Swaps two items after an equip reply. The old one leaves the worn view first, then the new one
// changes its location and view.
void GoodsListManage::OnEquipment(int id, int oldId) {
    CurEquipGoodsList.Remove(oldId);
    if (const auto item = getGoodsInfo(id)) {
        item->location = GoodsLocation::Equiping;
        CurEquipGoodsList.Set(id, item);
        BackPackGoodsList.Remove(id);
    }
    // Called even if there is no old item, since it also does the sorting that the new item's move
    // requires.
    ReturnToBackPack(oldId);
}

void GoodsListManage::OnUnEquipment(int id) {
    CurEquipGoodsList.Remove(id);
    ReturnToBackPack(id);
}

void GoodsListManage::ReturnToBackPack(int id) {
    if (const auto item = getGoodsInfo(id)) {
        item->location = GoodsLocation::BackPack;
        BackPackGoodsList.Set(id, item);
    }
    // Location is the first sort key and may just have changed, so the full list needs a new order
    // as well as the backpack.
    ReSetGoodsOrder(GoodsList);
    ReSetGoodsOrder(BackPackGoodsList);
}

// Gives the first match in backpack order; worn items are not considered.
Shared<GoodsInfo> GoodsListManage::getOneTypeGoods(int goodsId) const {
    for (const auto& [id, item] : BackPackGoodsList) {
        if (item->goods_id == goodsId) return item;
    }
    return {};
}

// Adds up all backpack rows of that goods id, so rows of 3 and 4 count as 7. Worn items are left
// out.
int GoodsListManage::GoodsNumByGoodsId(int goodsId) const {
    int count = 0;
    for (const auto& [id, item] : BackPackGoodsList) {
        if (item->goods_id == goodsId) count = engine::AddToBalance(count, item->num);
    }
    return count;
}

int GoodsListManage::GetGoodsCount(int id) const {
    const auto item = BackPackGoodsList.Get(id);
    return item ? item->num : kCountOfUnknownItem;
}

// Worn items come before those in the backpack, so the result as a whole is not in display order;
// Ordergoods can sort it.
std::vector<Shared<GoodsInfo>> GoodsListManage::GetGoodsIds(int type, int subtype) const {
    std::vector<Shared<GoodsInfo>> found;
    for (const GoodsView* view : {&CurEquipGoodsList, &BackPackGoodsList}) {
        for (const auto& [id, item] : *view) {
            const bool typeFits = type == GoodsType::TYPE_ALL || item->type == type;
            const bool subtypeFits = subtype == GoodsType::SUB_TYPE_ALL || item->subtype == subtype;
            if (typeFits && subtypeFits) found.push_back(item);
        }
    }
    return found;
}

Shared<GoodsInfo> GoodsListManage::GetMainWeapon() const {
    for (const auto& [id, item] : CurEquipGoodsList) {
        if (item->type == GoodsType::TYPE_1) return item;
    }
    return {};
}

// Makes a sample item from its template alone. It gets no instance id here and joins none of the
// views.
Shared<GoodsInfo> GoodsListManage::MakeGoodsInfoByTypeId(int goodsId) const {
    const auto basic = getBasicGood(goodsId);
    if (!basic) return {};

    auto item = Make<GoodsInfo>();
    item->goods_id = goodsId;
    FillFromTemplate(*item);
    item->level = basic->level;
    item->hp = basic->baseHP;
    item->def = basic->baseDef;
    item->hit = basic->baseDex;
    item->dodge = basic->baseDodge;
    item->crit = basic->crit;
    item->ten = basic->baseTenacity;
    item->speed = basic->baseSpeed;
    item->attack = basic->baseAttack;
    item->weapon_speed = basic->baseRate;
    // The template's range is rounded down to a whole number, so 7.9 becomes 7.
    item->att_distan = engine::FloorToInt(basic->range);
    item->penetration = basic->penetration;
    item->bullet_num = basic->baseClip;
    item->energy = basic->energy;
    item->quality = 1;
    return item;
}

void GoodsListManage::CheckTuJian(const GoodsInfo& item) {
    const auto entry = GetTuJianVO(TableKey(item.goods_id, item.star));
    // An entry at AWARD or beyond keeps its status, so receiving the item again does not set it
    // back to OPEN.
    if (entry && entry->status < TUJIAN_STATUS::AWARD) entry->status = TUJIAN_STATUS::OPEN;
}

// Unlike CheckTuJian, this takes the server's status as it is, even a lower one. Reported entries
// that the table lacks are ignored.
void GoodsListManage::UpdateTuJian(const std::vector<Shared<TuJianVO>>& list) {
    for (const auto& reported : list) {
        if (const auto entry = GetTuJianVO(TableKey(reported->goods_id, reported->star))) {
            entry->status = reported->status;
        }
    }
}

// Earlier keys decide first: of two guns in the same place, the one with 5 stars precedes the one
// with 3, however far the latter is strengthened.
int GoodsListManage::SortCompare(const GoodsInfo& a, const GoodsInfo& b) {
    // The keys that sort downward are taken from the other side.
    return SignOf(std::tie(a.location, a.ordertype, b.star, b.stren_num, b.quality, b.goods_id) <=>
                  std::tie(b.location, b.ordertype, a.star, a.stren_num, a.quality, a.goods_id));
}

// The sort clears and refills the map, so it must not be called while looping over that view. The
// key has to be the instance id, by which the views are looked up.
void GoodsListManage::ReSetGoodsOrder(GoodsView& view) { SortForDisplay(view, SortCompare, &GoodsInfo::id); }

// Takes the list by value, so the caller's own vector keeps its order.
std::vector<Shared<GoodsInfo>> GoodsListManage::Ordergoods(std::vector<Shared<GoodsInfo>> list) {
    SortForDisplay(list, SortCompare);
    return list;
}

}  // namespace nightreap
