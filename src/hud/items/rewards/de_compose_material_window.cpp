/*
 * Fills a fixed block of cells with the materials from a decomposing and opens a tip when a filled
 * cell is tapped. Initialize makes the cells, so it must run before ShowSelGoodsList. A tap finds
 * its material through the goods id that the cell's node carries as its name.
 */
#include "hud/items/rewards/de_compose_material_window.hpp"

#include "game/base/audio/audio_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/rewards/get_goods_win.hpp"

namespace nightreap {
namespace {

constexpr int kCellCount = 16;

}  // namespace

REGISTER_COMPONENT(DeComposeMaterialWindow);

void DeComposeMaterialWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/SelGoodsContent/btnOK/Label", "LABLE_60"}, {"bg/decomTitle/Label", "LABLE_61"}});
    selGoodsUIList = WeaponItem::AddBlockTo(listTr, kCellCount);
}

void DeComposeMaterialWindow::OnStart() {
    BaseWindow::OnStart();
    PlaySound(kRewardSound, Host());
}

void DeComposeMaterialWindow::ShowSelGoodsList(const OrderedMap<int, Shared<MaterialDeComposeVO>>& dic) {
    const std::vector<Shared<MaterialDeComposeVO>> materials = dic.Values();
    // Runs over the cells and not the materials, so that a shorter list also clears what a longer
    // one left. With 3 materials, cells 3 to 15 lose picture, count and click handler.
    for (size_t i = 0; i < selGoodsUIList.size(); ++i) {
        const WeaponItem& cell = *selGoodsUIList[i];
        const Shared<MaterialDeComposeVO> material = i < materials.size() ? materials[i] : nullptr;
        const auto goods = material ? GoodsListManage::Instance().getBasicGood(material->goods_id) : nullptr;
        cell.icon->SetTexture(goods ? goods->goodsIcon() : nullptr);
        cell.labCount->SetText(goods ? engine::ToText(material->num) : "");
        ui::OnClick(cell, goods ? ui::ClickHandler(this, &DeComposeMaterialWindow::OnShowMaterialTip) : nullptr);
        // OnShowMaterialTip reads the id back from this name. An empty cell may keep an old name,
        // but it has no handler that would read it.
        if (goods) cell.Host().name = engine::ToText(material->goods_id);
    }
}

void DeComposeMaterialWindow::OnShowMaterialTip(Ref<Node> button) {
    EquipUtils::ShowGoodsTipsByGoodsId(IdInName(button));
}

void DeComposeMaterialWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listTr", listTr);
}

}  // namespace nightreap
