/*
 * Lays out a row of won goods and keeps the battle's AI stopped while the window is open. SetData
 * adds a cell for each kind of goods and then centres the row. OnStart sets the stop flag, which
 * is shared with the battle, and OnClose clears it, shows the fight's result if that was asked
 * for, and runs the callback last.
 */
#include "hud/items/rewards/get_goods_win.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/fight/fu_ben_end_timer_win.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"

namespace nightreap {
namespace {

constexpr float kCellStep = 91;
/// The row moves left by this much for each cell after the first.
constexpr float kCentringStep = 48;

}  // namespace

REGISTER_COMPONENT(GetGoodsWin);

void GetGoodsWin::ShowIfAny(const Goods& dic) {
    if (!dic.empty()) ShowWindow<GetGoodsWin>("GetGoodsWin")->SetData(dic);
}

void GetGoodsWin::Initialize() {
    SetCaptions(*this, {{"Anchor/labMessage", "LABLE_92"}, {"Anchor/Label", "LABLE_93"}});
    SetCaption(labTitle, "HUO_DE_JIANGLI");
    SetCaption(labMessage, "PRESS_CONTIUNCE");
}

void GetGoodsWin::OnStart() {
    BaseAIController::isStop() = true;
    BaseWindow::OnStart();
    ui::OnClick(*this, "clickbg", {this, &GetGoodsWin::OnClose});
    PlaySound(kRewardSound, Host());
}

// Goes through the other overload with false, so a callback given here is never combined with the
// fight's result.
void GetGoodsWin::SetData(const Goods& dic, Handler<> closeCallback) {
    _closeCallback = std::move(closeCallback);
    SetData(dic, false);
}

void GetGoodsWin::SetData(const Goods& dic, bool isSubmit) {
    _isSubmit = isSubmit;
    // Cells are added to those already in the row, while the shift below counts this call's goods
    // alone. The centring therefore holds for one call per window.
    for (const auto& [goodsId, count] : dic) AddCell(goodsId, count);
    const Vec3 row = goodsList->LocalPosition();
    // One cell gives a shift of 0, and three give 48 * (1 - 3) = -96.
    ui::Place(goodsList, kCentringStep * (1 - float(dic.size())), row.y, row.z);
}

void GetGoodsWin::AddCell(int goodsId, int count) {
    WeaponItem& cell = WeaponItem::AddTo(goodsList);
    // The cell is already a child of the row, so its index gives its place: index 2 lies at 182.
    ui::Place(cell, kCellStep * float(cell.Host().SiblingIndex()), 0);

    const GoodsListManage& inventory = GoodsListManage::Instance();
    // An id without a basic record is not looked up among the held goods, and held stays null.
    const Shared<GoodsInfo> held = inventory.getBasicGood(goodsId) ? inventory.getOneTypeGoods(goodsId) : nullptr;
    const Shared<EquipVO> item = EquipManager::Instance().GetEquipByGoodsInfo(held);
    cell.SetData(item, count);
    if (item) {
        // Equipment shows no number; three of anything else read "X3".
        cell.labCount->SetText(item->isEquip() ? "" : fmt::format("X{}", count));
        cell.ClickItemDelegateEvent = {this, &GetGoodsWin::OnShowGoodsInfo};
    } else {
        // Money, energy and experience.
        cell.icon->SetTexture(ResourcesManager::Instance().LoadGoodsIcon(fmt::format("icon_{}", goodsId)));
        cell.labCount->SetText(fmt::format(" x{}", count));
    }
}

void GetGoodsWin::OnShowGoodsInfo(const Shared<EquipVO>& item) { EquipUtils::ShowGoodsTips(item); }

void GetGoodsWin::OnClose(Ref<Node> button) {
    // A second tap while the window is leaving must not show the result or run the callback again.
    if (IsLeaving()) return;
    // Members are still read after this call, so it must not destroy the window at once.
    BaseWindow::OnClose(button);
    BaseAIController::isStop() = false;
    if (_isSubmit) FuBenEndTimerWin::Instance().ShowFightOverPanel();
    _closeCallback();
}

void GetGoodsWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTitle", labTitle);
    field("labMessage", labMessage);
    field("goodsList", goodsList);
}

}  // namespace nightreap
