/*
 * Keeps item cells around a 3D character and passes taps on them to DelegateBagWindow. OnAwake
 * builds the cells and the character's box, OnStart fills the cells, and later calls change single
 * slots through ChangeEquip and UnLoadEquip. The cells are kept by goods type, so an item whose
 * type has no slot leaves them as they are. playerBaseVo selects between that record's goods and
 * the main player's, so it must be set before OnStart to count there.
 */
#include "hud/items/profile/player_info_ui.hpp"

#include "game/base/hubs.hpp"
#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/item_lists.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/preview/rehandling_player.hpp"

namespace nightreap {
namespace {

// Ties a goods type to the doll's child node of that name and to the text key of its caption.
struct Slot {
    int goodsType;
    const char* name;
    const char* caption;
};

constexpr Slot kSlots[] = {
    {GoodsType::TYPE_6, "clothes", "LABLE_135"}, {GoodsType::TYPE_1, "gun1", "LABLE_136"},
    {GoodsType::TYPE_2, "hat", "LABLE_138"},     {GoodsType::TYPE_8, "shoes", "LABLE_140"},
    {GoodsType::TYPE_7, "pants", "LABLE_141"},   {GoodsType::TYPE_5, "fashion", "LABLE_137"},
};

constexpr int kCellSize = 98;
const Vec2 kIconSize{78, 78};
const Vec3 kStarLift{0, 2, 0};
/// A turn button counts as a drag of this length.
constexpr float kTurnDrag = 60;

WeaponItem& AddCell(Node& slot) {
    WeaponItem& cell = WeaponItem::AddTo(slot);
    cell.width = cell.height = kCellSize;
    cell.bg->SetSprite("bbzbk01");
    ui::Place(cell.icon, -1, 3);
    if (const Ref<Node> stars = cell.Host().Find("Star")) stars->SetLocalPosition(stars->LocalPosition() + kStarLift);
    cell.SetData(nullptr);
    cell.ClickItemDelegateEvent = [](const Shared<EquipVO>& item) { DelegateBagWindow::Instance().RunSelOnBody(item); };
    return cell;
}

}  // namespace

REGISTER_COMPONENT(PlayerInfoUI);

void PlayerInfoUI::OnAwake() {
    if (const Ref<Node> btnInfo = Host().Find("btnInfo")) {
        btnTxt = ui::At<ui::Label>(btnInfo, "Label");
        ui::OnClick(btnInfo, [] { DelegateBagWindow::Instance().RunChangeType(); });
    }
    // Without this node no cells are built. The list then stays empty, and the loops and lookups
    // that use it have nothing to change.
    if (Host().Find("clothes")) BuildSlots();
    BuildPlayerBox();
}

void PlayerInfoUI::CaptionSlots(Node& doll) {
    for (const Slot& slot : kSlots) SetCaption(doll.At(slot.name).At("Label"), slot.caption);
}

void PlayerInfoUI::BuildSlots() {
    CaptionSlots(Host());
    for (const Slot& slot : kSlots) weaponItemList.Set(slot.goodsType, AddCell(Host().At(slot.name)));
}

// Sets the record but does not call ShowPlayer, which is left to ReFreshData.
void PlayerInfoUI::BuildPlayerBox() {
    playerCls = Host().At("playerBox").Add<RehandlingPlayer>();
    playerCls->playerBaseVo = RoleManager::Instance().roleBaseInfo();
    ui::OnDrag(playerCls, {this, [this](Ref<Node>, Vec2 delta) { playerCls->OnDragMove(delta); }});
    // The buttons send what a level drag would: +60 along x for the right one, -60 for the left
    // one.
    ui::OnClick(*this, "btnTrunRight", {this, [this] { playerCls->OnDragMove({kTurnDrag, 0}); }});
    ui::OnClick(*this, "btnTrunLeft", {this, [this] { playerCls->OnDragMove({-kTurnDrag, 0}); }});
}

// OnAwake must have run, since it creates playerCls.
void PlayerInfoUI::ReFreshData(const Shared<PlayerBaseVo>& userInfo) {
    playerCls->playerBaseVo = userInfo;
    playerCls->ShowPlayer();
    // The inventory knows nothing of another player's items, though it may have their ids.
    if (playerBaseVo) return;
    for (const auto& [type, cell] : weaponItemList) {
        cell->ReFresh();
        cell->icon->SetSize(kIconSize);
    }
}

void PlayerInfoUI::ShowPlayerEquip() {
    const auto worn = playerBaseVo ? playerBaseVo->goodsList : GoodsListManage::Instance().CurEquipGoodsList.Values();
    // Passing the record spares a lookup by id, which would not work for another player's goods.
    // With false the character itself is left alone.
    for (const Shared<GoodsInfo>& goods : worn) ChangeEquip(goods->id, false, goods);
}

void PlayerInfoUI::OnEquipGoodsCallBack(int id, bool isEquip) {
    const Shared<GoodsInfo> goods = GoodsListManage::Instance().getGoodsInfo(id);
    if (!goods) return;
    if (isEquip) {
        // Goods of TYPE_5 also go onto the character at once, while others change just their slot.
        ChangeEquip(id, goods->type == GoodsType::TYPE_5);
    } else {
        UnLoadEquip(id);
    }
}

// A given record takes precedence and the id is then unused. The item's own type picks the slot,
// and with isShow the character gets the item even if no slot exists for it.
void PlayerInfoUI::ChangeEquip(int id, bool isShow, const Shared<GoodsInfo>& goodsInfo) {
    const EquipManager& items = EquipManager::Instance();
    const Shared<EquipVO> item = goodsInfo ? items.GetEquipByGoodsInfo(goodsInfo) : items.GetEquipById(id);
    if (!item) return;
    if (const Ref<WeaponItem> cell = weaponItemList.Get(item->type)) {
        cell->SetData(item);
        cell->icon->SetSize(kIconSize);
    }
    if (isShow) playerCls->ChangeEquip(item);
}

// The goods must still be in the inventory, as their type tells which slot to empty. The slot is
// emptied whatever it shows, so when items of one type are exchanged, unload the old one before
// filling in the new one.
void PlayerInfoUI::UnLoadEquip(int id) {
    const Shared<GoodsInfo> goods = GoodsListManage::Instance().getGoodsInfo(id);
    if (const Ref<WeaponItem> cell = goods ? weaponItemList.Get(goods->type) : nullptr) cell->SetData(nullptr);
}

void PlayerInfoUI::ShowBtnTxt(const std::string& txt) {
    if (btnTxt) btnTxt->SetText(txt);
}

void PlayerInfoUI::SetPlayerTop(float z) { playerCls->SetPlayerTop(z); }

void PlayerInfoUI::OnClickWeapon(Ref<Node> go) {
    const int id = ItemIdOfRow(go);
    if (id != kNoItemId) DelegateBagWindow::Instance().RunSelOnBody(id);
}

}  // namespace nightreap
