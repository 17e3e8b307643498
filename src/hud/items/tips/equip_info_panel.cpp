/*
 * Fills an item tip inside another window and offers the buttons that suit the item and the place
 * it was picked from. ShowTipMsg keeps the item in weaponVO, and both the display steps and the
 * button handlers work on that one. Strengthening and fitting parts open windows of their own,
 * while selecting and selling are reported through delegates, which the surrounding window has to
 * handle.
 */
#include "hud/items/tips/equip_info_panel.hpp"

#include "game/base/records/goods_basic.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/boxes/in_put_num_win.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/strengthen_window.hpp"
#include "hud/items/weapon/weapon_window.hpp"

namespace nightreap {
namespace {

constexpr float kTextX = -148, kTextY = 120, kTextYUnderSkill = 20;

}  // namespace

REGISTER_COMPONENT(EquipInfoPanel);

void EquipInfoPanel::ShowTipMsg(Shared<EquipVO> item, int type) {
    weaponVO = std::move(item);
    if (!weaponVO) return;
    weaponVO->initProperties();
    ShowIdentity();
    EquipUtils::ShowStar(*iconBg, weaponVO);
    ShowSkills();
    ShowTexts(type);
    // The view may still be scrolled from the item before.
    if (const Ref<ui::ScrollView> view = txtMgs->Host().GetInParents<ui::ScrollView>()) view->ResetPosition();
    if (!viewOnly) OfferActions(type);
}

void EquipInfoPanel::ShowSkills() {
    // The first skill place is switched on for every item, the others for weapons only.
    for (size_t i = 0; i < skillArr.size(); ++i) skillArr[i]->SetActive(i == 0 || weaponVO->isWeapon());
    skillButtons_.Show(skillArr, weaponVO->skillList);
    ui::Place(txtMgs, kTextX, weaponVO->isDefEquip() ? kTextYUnderSkill : kTextY);
}

// The checks are not alternatives: an item gets the texts of each one it passes. The intro of a
// material is written last, so it would replace a property text.
void EquipInfoPanel::ShowTexts(int type) const {
    if (weaponVO->isEquip() || weaponVO->isFasion()) {
        txtLimit->SetText(WhereText(type));
        txtMgs->SetText(weaponVO->getProperyString());
    }
    if (weaponVO->isEquip()) ShowQuality(true);
    if (weaponVO->isWeapon()) ShowStrengthLevel();
    if (!weaponVO->isMaterial()) return;
    txtMgs->SetText(goodsBasic->intro);
    ShowQuality(false);
    ShowPrice();
    txtNum->SetText(OwnedText());
    ui::Show(txtNum);
}

void EquipInfoPanel::OfferActions(int type) {
    // These three types come before any look at the item: whatever it is, it gets a single button
    // for selecting, and only the caption differs.
    if (type == TYPE_IN_PATR) return OfferOnlySelecting("LABEL12");
    if (type == TYPE_FOR_POLISH) return OfferOnlySelecting("LABEL13");
    if (type == TYPE_FOR_STREN) return OfferOnlySelecting("LABEL7");

    const ui::ClickHandler strengthen{this, &EquipInfoPanel::OnStrengthenGoods};
    const bool isWorn = type == TYPE_ONBODY;
    if (weaponVO->isWeapon()) {
        if (!isWorn) Offer(btn1, {this, &EquipInfoPanel::OnEquipGoods}, "LABEL9");
        // A worn weapon has no equip button, so strengthening moves up to btn1. One that is not
        // worn has equipping on btn1 and strengthening on btn2. Parts are on btn3 in both cases.
        Offer(isWorn ? btn1 : btn2, strengthen, "LABEL7");
        Offer(btn3, {this, &EquipInfoPanel::OnPartsGoods}, "LABLE_117");
    } else if (weaponVO->isDefEquip()) {
        // One button serves both ways: it takes off a worn item and puts on any other.
        Offer(btn1, {this, isWorn ? &EquipInfoPanel::OnUnEquipGoods : &EquipInfoPanel::OnEquipGoods},
              isWorn ? "LABEL8" : "LABEL9");
        Offer(btn3, strengthen, "LABEL7");
    } else if (weaponVO->isPart()) {
        Offer(btn2, strengthen, "LABEL7");
    } else if (weaponVO->isMaterial()) {
        Offer(btn1, {this, &EquipInfoPanel::OnSelectItem}, "LABEL10");
        Offer(btn3, {this, &EquipInfoPanel::OnSaleOrDecom}, "LABEL11");
    }
}

void EquipInfoPanel::OfferOnlySelecting(const char* key) { Offer(btn2, {this, &EquipInfoPanel::OnSelectItem}, key); }

void EquipInfoPanel::OnStrengthenGoods() {
    if (!CanBeStrengthened()) return;
    HUDManager::Instance().ShowModelWindow<StrengthenWindow>("StrengthenWindow")->ShowEquipInfo(weaponVO);
}

void EquipInfoPanel::OnPartsGoods() {
    HUDManager::Instance().ShowModelWindow<WeaponWindow>("WeaponWindow")->ShowWeapon(weaponVO);
}

void EquipInfoPanel::OnSaleOrDecom() {
    // With a single item there is nothing to ask, so 1 is reported at once. For a larger stack the
    // box calls OnSelNum with the number chosen, and both ways end in OnSelGoodsDelegateEvent.
    if (weaponVO->num < 2) return OnSelNum(1);
    const Ref<InPutNumWin> box = HUDManager::Instance().ShowModelWindow<InPutNumWin>("InPutNumWin");
    box->ShowData(weaponVO);
    box->OnSelNumDelegateEvent.Add(this, &EquipInfoPanel::OnSelNum);
}

void EquipInfoPanel::Destory() {
    // Has to come first, as it works on the panel that the next line destroys.
    ui::PushBack(*this);
    ResourcesManager::DestorySceneObject(Host());
}

void EquipInfoPanel::Describe(engine::Fields& field) {
    DescribeCard(field);
    field("iconBg", iconBg);
    field("txtNum", txtNum);
}

}  // namespace nightreap
