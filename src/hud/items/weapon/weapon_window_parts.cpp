/*
 * Fits parts into the holes of the gun and takes them out. A click on a hole sets curSelHoleIndex
 * and opens the tip of the fitted part, or a list of parts when the hole is empty. The tip's
 * events lead to OnPartEquip, OnReplacePart or OnUnloadPart; the first and last send a
 * WEAPON_PARTS request, and replacing opens a list first. OnPartsChanged handles the reply.
 */
#include "game/base/audio/audio_manager.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/preview/weapon_show.hpp"
#include "hud/items/tips/weapon_tip.hpp"
#include "hud/items/weapon/weapon_window.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

// This and the next value go into the request as its type, so they have to agree with what the
// receiver of WEAPON_PARTS expects.
constexpr int kPutIn = 1;
constexpr int kTakeOut = 2;
constexpr int kPartSound = 1141;
constexpr int kCellSize = 115;
const Vec3 kPartListPlace{-68.58316f, 298, 0};

/// The first hole whose part has that value in a field, or nothing.
std::optional<int> HoleWith(const EquipVO& gun, int GoodsInfo::*field, int value) {
    for (int hole = 0; hole < EquipVO::kHoleCount; ++hole) {
        // Empty holes are passed over, so the field is read only from a part that is there.
        if (gun.holes[hole] && (*gun.holes[hole]).*field == value) return hole;
    }
    return std::nullopt;
}

// Answers the new cell so that the caller can attach its click handler.
WeaponItem& AddPartCell(Node& table, const Shared<EquipVO>& part) {
    WeaponItem& cell = WeaponItem::AddTo(table);
    cell.Host().name = engine::ToText(cell.Host().SiblingIndex());
    cell.width = cell.height = kCellSize;
    Node& stars = cell.Host().At("Star");
    ui::Place(stars, -47, -39);
    stars.SetLocalScale(Vec3(0.85f));
    ui::Place(cell.labStrenNum, 44, 40);
    cell.SetData(part);
    return cell;
}

}  // namespace

void WeaponWindow::OnClickHole(Ref<Node> hole) {
    // The index stays set while tip and list are open, and OnPartEquip later takes its target hole
    // from it.
    curSelHoleIndex = IdInName(hole);
    if (const Shared<GoodsInfo> fitted = weaponVo->holes.at(curSelHoleIndex)) {
        // A list that is still open was not made for this hole.
        HidePartList();
        ShowPartTip(EquipManager::Instance().GetEquipByGoodsInfo(fitted), WeaponTip::TYPE_FOR_UNPATR);
    } else {
        // Leaves out every subtype that the gun already carries: with a part of subtype 2 in some
        // hole, no other part of subtype 2 is listed.
        ShowPartList([&](const EquipVO& part) { return !HoleWith(*weaponVo, &GoodsInfo::subtype, part.subtype); });
    }
}

void WeaponWindow::ShowPartList(const ItemFilter& keeps) {
    const Shared<GoodsBasic> gun = weaponVo->basic();
    // An item must be a part, be known to the gun's template and pass the caller's filter. The
    // filter is not kept, so callers may capture their locals by reference.
    const ItemList parts = BackPackItems(
        [&](const EquipVO& item) { return item.isPart() && gun->GetPartById(item.basicId) && keeps(item); });
    // The list replaces the attributes on screen; HidePartList brings them back.
    property->SetActive(false);
    partsList->SetLocalPosition(kPartListPlace);
    ClearRows(table);
    for (const Shared<EquipVO>& part : parts) {
        AddPartCell(*table, part).ClickItemDelegateEvent = {
            this, [this](const Shared<EquipVO>& item) { ShowPartTip(item, WeaponTip::TYPE_FOR_PATR); }};
    }
    scroll->ResetPosition();
    SetCaption(labMsg, "WEAPON_PART_NO_PARTS");
    ui::Show(labMsg, parts.empty());
}

void WeaponWindow::HidePartList() {
    Park(partsList);
    property->SetActive(true);
}

void WeaponWindow::ShowPartTip(const Shared<EquipVO>& part, int type) {
    // Turned towards the player, the gun would stick through the tip.
    weaponShowBox->RotateWeapon();
    const Ref<WeaponTip> tip = ShowWindow<WeaponTip>("WeaponTip");
    // The handlers are set on each showing, before the tip gets its part.
    tip->OnPartEquipDelegateEvent = {this, &WeaponWindow::OnPartEquip};
    tip->OnUnPartEquipDelegateEvent = {this, &WeaponWindow::OnUnloadPart};
    tip->OnReplacePartEquipDelegateEvent = {this, &WeaponWindow::OnReplacePart};
    tip->ShowTipMsg(part, type);
}

void WeaponWindow::OnPartEquip(const Shared<EquipVO>& part) {
    // Built before the question is asked, so a later confirmation still sends the gun, part and
    // hole chosen now. An empty hole needs no question.
    const Handler<> send = PartRequest(*part, curSelHoleIndex, kPutIn);
    if (!weaponVo->holes.at(curSelHoleIndex)) return send();
    AlertConfirm(TextOf("WEAPON_PART_REPLACE"), send);
}

void WeaponWindow::OnReplacePart(const Shared<EquipVO>& part) {
    // Offers just the subtype being replaced. curSelHoleIndex still names the clicked hole, so the
    // choice goes there and OnPartEquip asks before replacing.
    ShowPartList([&](const EquipVO& other) { return other.subtype == part->subtype; });
}

void WeaponWindow::OnUnloadPart(const Shared<EquipVO>& part) {
    // The hole is searched by the part's id, not taken from curSelHoleIndex. If the gun no longer
    // holds the part, nothing is asked or sent.
    const std::optional<int> hole = HoleWith(*weaponVo, &GoodsInfo::id, part->id);
    if (!hole) return;
    const int cost = EquipManager::Instance().GetWeaponUnloadCost(part->star);
    AlertConfirm(TextOf("WEAPON_PART_UNLOAD_MSG", {{"#", cost}}), PartRequest(*part, *hole, kTakeOut));
}

Handler<> WeaponWindow::PartRequest(const EquipVO& part, int hole, int type) const {
    // The request is made when the handler is created and captured in it; running the handler only
    // sends it.
    return [request = Make<CCMD15301>(weaponVo->id, part.id, hole, type)] {
        SendDataToServer(NetWorkCMD::WEAPON_PARTS, request);
    };
}

void WeaponWindow::OnPartsChanged() {
    Redraw();
    // An open list was filtered by the parts fitted before the change, so it is closed instead of
    // refreshed.
    HidePartList();
    PlaySound(kPartSound, Host());
}

}  // namespace nightreap
