/*
 * Helps windows show goods: how many are held, whether that covers a need, and an icon that opens
 * a tip. Counts and templates both come from GoodsListManage and are read at the time of the call,
 * so a label has to be written again when the backpack changes.
 */
#include "hud/core/habits/goods_slots.hpp"

#include "engine/ui/kit.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {
namespace {

constexpr Color kEnough{1, 1, 1};
constexpr Color kTooFew{1, 0, 0};

}  // namespace

int HeldCount(int goodsId) {
    const Shared<GoodsInfo> stack = GoodsListManage::Instance().getOneTypeGoods(goodsId);
    return stack ? stack->num : 0;
}

std::string HeldOfNeeded(int held, int needed) { return fmt::format("{}/{}", held, needed); }

bool ShowHeldOfNeeded(ui::AnyNode label, int held, int needed) {
    // An exact match is enough: 5 of 5 is white, 4 of 5 is red.
    const bool isEnough = held >= needed;
    ui::SetText(label, HeldOfNeeded(held, needed));
    ui::SetColor(label, isEnough ? kEnough : kTooFew);
    return isEnough;
}

void ShowGoodsIcon(ui::AnyNode picture, int goodsId) {
    const Shared<GoodsBasic> goods = GoodsListManage::Instance().getBasicGood(goodsId);
    // An id without a template still asks for an icon, with an empty name.
    ui::SetPicture(picture, ResourcesManager::Instance().LoadGoodsIcon(goods ? goods->icon : ""));
    // The picture needs a parent, which becomes the slot that takes the tap.
    Node& slot = *picture->Parent();
    slot.name = std::to_string(goodsId);
    ui::OnClick(slot, [goodsId] { EquipUtils::ShowGoodsTipsByGoodsId(goodsId); });
}

}  // namespace nightreap
