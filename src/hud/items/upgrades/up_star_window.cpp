/*
 * Draws one gun twice, with its present star and with the next, and asks the server to raise it.
 * ShowWeapon is the way in: it keeps the gun in curEquipVO, which the other drawing steps and the
 * request read, so it has to run before the button is tapped. OnOK sends no more than the gun's
 * id, and the reply to that same command runs OnPolishBack, which draws both sides again.
 */
#include "hud/items/upgrades/up_star_window.hpp"

#include "game/base/records/goods_basic.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/workbench.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

// Captions of the five property rows, in the order of properiesArr and of the values in
// ShowPresentValues. A change of order has to be made in all three.
constexpr std::array kRowKeys{"LABEL21", "LABEL24", "LABEL26", "LABEL47", "LABEL48"};

// Finds the star table's row for the gun's template at that star. The result can be empty, so
// callers test it first.
Shared<EquiStarVO> RowOf(const EquipVO& gun, int star) {
    return EquipManager::Instance().GetEquiStarVO(TableKey(gun.basicId, star));
}

// Rounds down: 101 with a factor of 1.25 gives 126.25, shown as 126.
int Raised(int value, float factor) { return engine::FloorToInt(factor * static_cast<float>(value)); }

}  // namespace

REGISTER_COMPONENT(UpStarWindow);

void UpStarWindow::OnAwake() {
    SetCaptions(*this, {{"Anchor/offset/btnOK/Label", "LABLE_129"}});
    BaseWindow::OnAwake();
}

void UpStarWindow::OnStart() {
    TakeFullScreen(Host());
    OnReply(NetWorkCMD::UP_EQUIP_STAR, &UpStarWindow::OnPolishBack);
    ui::OnClick(btnOK, PayingTap({this, &UpStarWindow::OnOK}));
    BaseWindow::OnStart();
    ShowOnTop();
}

void UpStarWindow::ShowWeapon(Shared<EquipVO> equipVO) {
    curEquipVO = std::move(equipVO);
    EquipVO& gun = *curEquipVO;
    // Stops at kMostItemStars, where both sides show the same number of stars.
    const int nextStar = gun.star < kMostItemStars ? gun.star + 1 : gun.star;
    for (const Ref<ui::Label>& name : {labName1, labName2}) name->SetText(gun.basic()->goods_name);
    for (const Ref<ui::Picture>& icon : {equipIcon1, equipIcon2}) icon->SetTexture(gun.goodsIcon());
    ShowStars(starArr1, gun.star);
    ShowStars(starArr2, nextStar);

    const Shared<EquiStarVO> row = RowOf(gun, gun.star);
    if (!row) return ShowNextColumn({gun.attack, gun.hit, gun.crit, gun.maxHole, gun.maxHole});
    ShowMaterial(*row);
    ShowPresentValues(*row);
    if (const Shared<EquiStarVO> next = RowOf(gun, nextStar)) ShowNextValues(*next);
}

void UpStarWindow::ShowMaterial(const EquiStarVO& row) {
    const int held = HeldCount(row.material);
    ShowGoodsIcon(materialIcon, row.material);
    labmaterialNum->SetText(HeldOfNeeded(held, row.material_num));
    // Both counts become floats first, since whole-number division would give 0 until the need is
    // met. 3 held of 12 gives 0.25, and 15 of 10 gives 1.5.
    materialPro->SetValue(static_cast<float>(held) / static_cast<float>(row.material_num));
}

void UpStarWindow::ShowPresentValues(const EquiStarVO& row) {
    const std::array values{curEquipVO->attack, curEquipVO->hit, curEquipVO->crit, row.hole, row.pro_num};
    for (size_t i = 0; i < values.size(); ++i) {
        ui::SetText(properiesArr.at(i), "labOldValue", fmt::format("{}   {}", TextOf(kRowKeys[i]), values[i]));
    }
}

void UpStarWindow::ShowNextValues(const EquiStarVO& next) {
    const EquipVO& gun = *curEquipVO;
    // The first three members of the row are factors on the gun's present values, while hole and
    // pro_num are shown as they stand.
    ShowNextColumn({Raised(gun.attack, next.attack), Raised(gun.hit, next.hit), Raised(gun.crit, next.crit), next.hole,
                    next.pro_num});
}

void UpStarWindow::ShowNextColumn(const std::array<int, 5>& values) {
    for (size_t i = 0; i < values.size(); ++i) ui::SetText(properiesArr.at(i), "labNewValue", values[i]);
}

void UpStarWindow::OnOK() { SendDataToServer(NetWorkCMD::UP_EQUIP_STAR, Make<CCMD15020>(curEquipVO->id)); }

void UpStarWindow::OnPolishBack() {
    // Has to come before ShowWeapon, which reads attack, hit and crit from this same object.
    curEquipVO->initProperties();
    ShowWeapon(curEquipVO);
}

void UpStarWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("equipIcon1", equipIcon1);
    field("equipIcon2", equipIcon2);
    field("labName1", labName1);
    field("labName2", labName2);
    field("starArr1", starArr1);
    field("starArr2", starArr2);
    field("properiesArr", properiesArr);
    field("materialIcon", materialIcon);
    field("materialPro", materialPro);
    field("labmaterialNum", labmaterialNum);
    field("btnOK", btnOK);
}

}  // namespace nightreap
