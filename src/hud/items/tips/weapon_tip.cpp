/*
 * Lays out the tip for one item and fits the window to its kind. ShowTipMsg drives it: it stores
 * the item, fills the shared card parts, then the texts, the skill button and the plate size, and
 * offers the actions unless viewOnly is set. The steps build on each other, since FitToKind
 * appends to the text that ShowTexts wrote, and the bottom line depends on which buttons ended up
 * active. OpenForeign and ShowViewOnly set viewOnly before they enter the same path.
 */
#include "hud/items/tips/weapon_tip.hpp"

#include "engine/physics/collider.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {
namespace {

/// The height of the plate and the place of the buttons: for parts and armour, and for goods that have no stats.
constexpr float kMediumHeight = 555, kMediumButtonsY = -324.6394f;
constexpr float kShortHeight = 363, kShortButtonsY = -128.0885f;

constexpr float kTipTextX = -166, kTipTextY = 70, kTipTextYUnderSkill = -20;
constexpr int kLastCareer = 6;

bool IsSupply(const EquipVO& item) { return item.isMaterial() || item.isMedicinal() || item.isDaoJu(); }

}  // namespace

REGISTER_COMPONENT(WeaponTip);

void WeaponTip::OnAwake() {
    BaseWindow::OnAwake();
    // These captions stand wherever Offer is called without a key, as for the equip and star
    // buttons of a gun that is not worn.
    SetCaption(btn1->At("Label"), "LABEL9");
    SetCaption(btn2->At("Label"), "LABEL7");
    SetCaption(btn3->At("Label"), "LABLE_129");
    SetCaption(labQiangHuaLevel, "TREN_LEVEL");
}

void WeaponTip::OnStart() {
    clickBG->SetActive(isMask);
    // The switch is read here, so clearing it after OnStart does not detach the tap.
    if (clickSpaceHidden) ui::OnClick(clickBG, {this, &WeaponTip::OnClose});
    BaseWindow::OnStart();
    ShowOnTop();
}

void WeaponTip::OnClose(Ref<Node> button) {
    // The skill's tip is a window of its own and would stay open after this one.
    skillButtons_.CloseTip();
    BaseWindow::OnClose(button);
}

void WeaponTip::OpenForeign(const Shared<EquipVO>& item, int type) {
    // ShowPrice reads the sell price through the basic record without a check, so an item that has
    // none must stop here.
    if (!item || !item->basic()) return;
    const Ref<WeaponTip> tip = ShowWindow<WeaponTip>("WeaponTip");
    tip->viewOnly = true;
    tip->ShowTipMsg(item, type);
}

void WeaponTip::ShowViewOnly(const Shared<EquipVO>& item) {
    viewOnly = true;
    ShowTipMsg(item, TYPE_IN_SHOP);
}

void WeaponTip::ShowTipMsg(Shared<EquipVO> item, int type) {
    weaponVO = std::move(item);
    // Another player's item may well have the id of one of ours.
    if (!viewOnly || type != TYPE_ONBODY) weaponVO->initProperties();
    ShowIdentity();
    ShowPrice();
    ShowQuality(weaponVO->CanPolish());
    EquipUtils::ShowStar(Host().At("Anchor_TOP/top"), weaponVO);
    labStrenNum->SetText(StrengthMark(*weaponVO));
    ShowTexts(type);
    ShowSkill();
    FitToKind();
    if (!viewOnly) OfferActions(type);
    bottomLine->SetActive(btn1->IsActiveSelf() || btn2->IsActiveSelf() || btn3->IsActiveSelf());
}

void WeaponTip::ShowTexts(int type) const {
    txtMgs->SetText(weaponVO->getProperyString());
    if (weaponVO->isEquip()) {
        txtLimit->SetText(WhereText(type));
        ShowStrengthLevel();
    } else if (IsSupply(*weaponVO) || weaponVO->subtype == GoodsType::SUB_TYPE_10) {
        // A supply shows how many are owned; SUB_TYPE_10 shows its intro with no count.
        txtLimit->SetText(IsSupply(*weaponVO) ? OwnedText() : "");
        txtMgs->SetText(goodsBasic->intro);
    }
}

void WeaponTip::ShowSkill() {
    const bool hasRoom = weaponVO->isDefEquip();
    // At most the first skill button is shown, and the text then sits 90 units lower, at -20 in
    // place of 70.
    for (size_t i = 0; i < skillArr.size(); ++i) skillArr[i]->SetActive(hasRoom && i == 0);
    skillButtons_.Show(skillArr, weaponVO->skillList);
    ui::Place(txtMgs, kTipTextX, hasRoom ? kTipTextYUnderSkill : kTipTextY);
}

// Kinds that match no branch keep the layout they had, as a gun does when viewOnly is not set.
void WeaponTip::FitToKind() const {
    const auto shorten = [&](float height, float buttonsY) {
        winBG->SetHeight(height);
        const Vec3 buttons = buttonsContent->LocalPosition();
        ui::Place(buttonsContent, buttons.x, buttonsY, buttons.z);
    };
    if (weaponVO->isPart() || weaponVO->isDefEquip()) {
        shorten(kMediumHeight, kMediumButtonsY);
        scrollView->panel().SetClip({29, -78}, {412, 326});
        ui::Place(scrollDragBG, 2, -326);
        scrollDragBG->SetHeight(310);
        txtMgs->SetText(txtMgs->text() + "\r\n\r\n\r\n\r\n\r\n");
    } else if (IsSupply(*weaponVO) || weaponVO->subtype == GoodsType::SUB_TYPE_10) {
        shorten(kShortHeight, kShortButtonsY);
        ui::Show(scrollDragBG, false);
        scrollView->SetEnabled(false);
        // Or the empty clip would take the touches meant for the buttons.
        scrollView->Get<engine::BoxCollider>()->SetEnabled(false);
    } else if (viewOnly && weaponVO->isWeapon()) {
        scrollView->panel().SetClip({29, -141}, {412, 444});
    }
}

// Careers 1 to 6 give an empty text; 0 or 7 gives the words for all careers.
std::string WeaponTip::jobLimit() const {
    return goodsBasic->career >= 1 && goodsBasic->career <= kLastCareer ? "" : "全职业";
}

void WeaponTip::Destory() {
    ui::PushBack(*this);
    ResourcesManager::DestorySceneObject(Host());
}

void WeaponTip::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    DescribeCard(field);
    field("labStrenNum", labStrenNum);
    field("winBG", winBG);
    field("buttonsContent", buttonsContent);
    field("scrollView", scrollView);
    field("scrollDragBG", scrollDragBG);
    field("bottomLine", bottomLine);
    field("clickBG", clickBG);
}

}  // namespace nightreap
