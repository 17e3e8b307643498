/*
 * Chooses the buttons for an item by its type and kind, and handles the taps. The handlers hand
 * the work on, to ItemCard, an upgrade window or the opener's delegate, and then close the tip.
 * Where a limit check fails, the handler returns before that and the tip stays open.
 */
#include "game/data/items/equip_vo.hpp"
#include "hud/core/boxes/in_put_num_win.hpp"
#include "hud/items/tips/weapon_tip.hpp"
#include "hud/items/upgrades/strengthen_window.hpp"
#include "hud/items/upgrades/up_star_window.hpp"

namespace nightreap {

void WeaponTip::OfferActions(int type) {
    if (type == TYPE_FOR_PATR || type == TYPE_FOR_UNPATR) return OfferPartActions(type);
    const ui::ClickHandler strengthen{this, &WeaponTip::OnStrengthenGoods};
    const bool isWorn = type == TYPE_ONBODY;
    // A worn gun gets strengthen on btn1 and the star button on btn3; one that is not worn gets
    // equip, strengthen and star on btn1 to btn3.
    if (weaponVO->isWeapon()) {
        if (!isWorn) Offer(btn1, {this, &WeaponTip::OnEquipGoods});
        Offer(isWorn ? btn1 : btn2, strengthen, "LABEL7");
        Offer(btn3, {this, &WeaponTip::OnUpStarEquip});
    } else if (weaponVO->isDefEquip() || weaponVO->isFasion()) {
        Offer(btn1, {this, isWorn ? &WeaponTip::OnUnEquipGoods : &WeaponTip::OnEquipGoods},
              isWorn ? "LABEL8" : "LABEL9");
        Offer(btn3, strengthen, "LABEL7");
    } else if (weaponVO->isPart()) {
        Offer(btn2, strengthen, "LABEL7");
    } else if (weaponVO->isMaterial()) {
        Offer(btn2, {this, &WeaponTip::OnMaterialCompose}, "LABEL10");
    }
}

// A fitted part gets take off, strengthen and replace on btn1 to btn3. A loose one gets fit on
// btn1 and strengthen on btn3, and btn2 is not offered.
void WeaponTip::OfferPartActions(int type) {
    const bool isFitted = type == TYPE_FOR_UNPATR;
    Offer(btn1, {this, isFitted ? &WeaponTip::OnUnPartEquip : &WeaponTip::OnPartEquip}, isFitted ? "LABEL8" : "LABEL9");
    Offer(isFitted ? btn2 : btn3, {this, &WeaponTip::OnStrengthenGoods}, "LABEL7");
    if (isFitted) Offer(btn3, {this, &WeaponTip::OnReplacePartEquip}, "LABEL49");
}

void WeaponTip::OnEquipGoods() {
    Equip();
    Close();
}

void WeaponTip::OnUnEquipGoods() {
    UnEquip();
    Close();
}

void WeaponTip::OnStrengthenGoods() {
    if (!CanBeStrengthened()) return;
    ShowWindow<StrengthenWindow>("StrengthenWindow")->ShowEquipInfo(weaponVO);
    Close();
}

void WeaponTip::OnUpStarEquip() {
    if (!CanGainStar()) return;
    ShowWindow<UpStarWindow>("UpStarWindow")->ShowWeapon(weaponVO);
    Close();
}

void WeaponTip::OnMaterialCompose() {
    // The delegate carries no item, so the opener has to know which material was meant.
    OnSelGoodsDelegateEvent();
    Close();
}

void WeaponTip::Report(const PartEquipDelegateEvent& handler) {
    handler(weaponVO);
    Close();
}

void WeaponTip::OnSaleOrDecom() {
    // A single item needs no question and goes straight through with 1. Otherwise the tip stays
    // open until the box reports a number to OnSelNum.
    if (weaponVO->num < 2) return OnSelNum(1);
    const Ref<InPutNumWin> box = ShowWindow<InPutNumWin>("InPutNumWin");
    box->ShowData(weaponVO);
    box->OnSelNumDelegateEvent.Add(this, &WeaponTip::OnSelNum);
}

void WeaponTip::OnSelNum(int num) {
    OnSelNumDelegateEvent(num);
    Close();
}

}  // namespace nightreap
