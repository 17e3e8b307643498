/*
 * Runs the panel that composes the picked material into a better one. Opening it sets the count to
 * 1, looks up the recipe for weaponVo, and fills in both goods, the number needed and the price.
 * The count has no field of its own: labNUm's text holds it, ComposeNum parses it back, and
 * SetComposeNum writes it together with the matching gold. The buttons step it between 1 and
 * maxNum, and submitting sends it with the id of the picked stack.
 */
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/material_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/tips/equip_info_panel.hpp"
#include "hud/items/upgrades/material_window.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

constexpr const char* kNothing = "--";

void ShowGoods(Node& slot, const Shared<GoodsBasic>& goods) {
    ui::SetPicture(slot, "icon", goods ? goods->goodsIcon() : nullptr);
    ui::SetText(slot, "labName", goods ? goods->goods_name : kNothing);
}

}  // namespace

void MaterialWindow::WireComposePanel() {
    SetCaptions(composeContent, {{"bg/Label", "LABLE_69"},
                                 {"btnCompose/Label", "LABLE_70"},
                                 {"Num/Label", "LABLE_71"},
                                 {"Num/btnMax/Label", "LABLE_72"}});
    ui::OnClick(composeContent, "btnClose", {this, &MaterialWindow::ShowSelectPanle});
    ui::OnClick(composeContent, "btnCompose", PayingTap({this, &MaterialWindow::OnSubmitMaterialCompose}));
    ui::OnClick(composeContent, "Num/btnLeft", {this, &MaterialWindow::OnPrevNum});
    ui::OnClick(composeContent, "Num/btnRight", {this, &MaterialWindow::OnNextNum});
    ui::OnClick(composeContent, "Num/btnMax", {this, &MaterialWindow::OnMaxNum});
}

void MaterialWindow::OnSelectItem() {
    if (!weaponVo) return;
    // The count must be back at 1 before the details are drawn, because ShowMaterialComposeDetail
    // reads this label to work out the gold.
    labNUm->SetText(1);
    ui::Show(ComposePartPanle);
    ui::Show(equipInfoPanel, false);
    ShowMaterialComposeDetail();
}

void MaterialWindow::ShowMaterialComposeDetail() {
    Node& material = composeContent->At("icons/goods");
    Node& product = composeContent->At("icons/targetGoods");
    ShowGoods(material, weaponVo->basic());
    materialComposeVO = EquipManager::Instance().GetMaterialComposeVO(weaponVo->basicId);
    // Without a recipe the panel shows dashes and no product, and SetComposeNum returns early, so
    // the count buttons change nothing.
    if (!materialComposeVO) {
        ui::SetText(material, "labNum", kNothing);
        ui::SetText(material, "labNeedNum", "");
        ui::SetText(composeContent, "gold/labGold", kNothing);
        return ShowGoods(product, nullptr);
    }

    const int needed = materialComposeVO->num;
    ui::SetText(material, "labNum", weaponVo->num);
    ui::SetText(material, "labNeedNum", fmt::format("X {}", needed));
    // Counts compositions, not pieces: 17 held at 5 each give 3. With 3 held the division gives 0,
    // which is raised to 1 so that the price of one still shows. A need of 0 never reaches the
    // division.
    maxNum = needed > 0 ? std::max(weaponVo->num / needed, 1) : 1;
    ShowGoods(product, GoodsListManage::Instance().getBasicGood(materialComposeVO->compose_goods));
    SetComposeNum(ComposeNum());
}

int MaterialWindow::ComposeNum() const { return engine::ParseInt(labNUm->text()); }

void MaterialWindow::SetComposeNum(int count) {
    if (!materialComposeVO) return;
    labNUm->SetText(count);
    ui::SetText(composeContent, "gold/labGold", materialComposeVO->gold * count);
}

void MaterialWindow::OnSubmitMaterialCompose() {
    curMode = CURMODE::COMPOSE;
    SendDataToServer(NetWorkCMD::COMPOSE_GOODS, Make<CCMD15307>(weaponVo->id, ComposeNum()));
}

}  // namespace nightreap
