/*
 * Draws the gun that weaponVo names: heading, experience, holes, attributes, skills and model.
 * Redraw runs the steps and works out from the star table how many holes are usable; ShowHole and
 * ShowProperties both take that number, so a hole closed for lack of stars shows no part and adds
 * no bonus. Nothing is kept between calls, which lets every reply simply call Redraw again.
 */
#include "game/base/records/goods_info.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/preview/weapon_show.hpp"
#include "hud/items/weapon/weapon_window.hpp"

namespace nightreap {
namespace {

/// One line of the gun's attributes: its own value, and what its parts add.
struct PropertyRow {
    // Pointers to members let one loop read a different field for each line of the table below.
    int EquipVO::*own;
    int GoodsInfo::*added;
    // Kept apart from the next flag because the two sides can differ: crit_hurt is a plain number
    // on the gun and a percentage on its parts.
    bool ownIsPercent = false;
    bool addedIsPercent = false;
};

// The position picks both the label in proArr and the caption, which counts from 1: the first row
// uses WEAPON_PART_PRO_NAME_1. New rows need a label and a text at the same place.
constexpr PropertyRow kPropertyRows[] = {
    {&EquipVO::attack, &GoodsInfo::attack},
    {&EquipVO::hit, &GoodsInfo::hit},
    {&EquipVO::crit, &GoodsInfo::crit},
    {&EquipVO::bullet_num, &GoodsInfo::bullet_num},
    {&EquipVO::penetration, &GoodsInfo::penetration, true, true},
    {&EquipVO::crit_hurt, &GoodsInfo::crit_hurt, false, true},
};

/// What the parts in the holes that the gun's stars open add to that line.
std::string BonusText(const EquipVO& gun, int usableHoles, const PropertyRow& row) {
    int sum = 0;
    // With 2 usable holes and parts that add 5, 7 and 9 in the first three, the sum is 12.
    for (int i = 0; i < std::min(usableHoles, EquipVO::kHoleCount); ++i) {
        if (const Shared<GoodsInfo>& part = gun.holes.at(i)) sum = engine::WrapAdd(sum, (*part).*row.added);
    }
    // A total of zero or less adds no text, so the line then shows the gun's own value alone.
    if (sum <= 0) return {};
    const std::string value = EquipUtils::MakeEquipPropertyValue(sum, row.addedIsPercent);
    return (row.addedIsPercent ? " [00cc33]+" : "[00cc33] +") + value + "[-]";
}

}  // namespace

void WeaponWindow::ShowWeapon(Shared<EquipVO> vo) {
    // An empty gun makes Redraw return at once, which leaves the former drawing in place.
    weaponVo = std::move(vo);
    Redraw();
}

void WeaponWindow::Redraw() {
    if (!weaponVo) return;
    EquipVO& gun = *weaponVo;
    // Comes first, so that all the values below are read after it has run.
    gun.initProperties();
    lab_name->SetText(gun.NameString());
    lab_level->SetText(fmt::format("Lv{}", gun.level));
    labExp->SetText(fmt::format("{}/{}", gun.exp, gun.maxExp()));
    proExp->SetValue(float(gun.exp) / float(gun.maxExp()));
    EquipUtils::ShowStar(*topInfo, weaponVo);

    const Shared<EquiStarVO> starRow = EquipManager::Instance().GetEquiStarVO(TableKey(gun.basicId, gun.star));
    // Without a star row no hole is usable, and all of them are drawn locked.
    const int usableHoles = starRow ? starRow->hole : 0;
    for (int i = 0; i < EquipVO::kHoleCount; ++i) ShowHole(i, usableHoles);
    ShowProperties(usableHoles);
    skillButtons_.Show(skillArr, gun.skillList);
    weaponShowBox->ShowWeapon(weaponVo);
}

void WeaponWindow::ShowHole(int index, int usableHoles) {
    const EquipManager& tables = EquipManager::Instance();
    // The table numbers holes from 1, the array from 0.
    const Shared<EquipHoleVO> holeRow = tables.GetEquipHoleVO(index + 1);
    const bool hasStars = index < usableHoles;
    const Shared<EquipVO> part = hasStars ? tables.GetEquipByGoodsInfo(weaponVo->holes[index]) : nullptr;
    // The level counts only for an empty hole; one with a part stays open. For a gun of level 8
    // with 3 usable holes, an empty hole that needs level 10 is locked and names the 10, while the
    // fourth is locked without a text.
    const bool lacksLevel = hasStars && !part && holeRow && weaponVo->level < holeRow->level;
    const bool isOpen = hasStars && !lacksLevel;

    Node& hole = *HolesArr.at(index);
    // OnClickHole reads the index back from this name.
    hole.name = engine::ToText(index);
    ui::ShowAt(hole, "lock", !isOpen);
    ui::ShowAt(hole, "add", isOpen && !part);
    ui::SetText(hole, "Label", lacksLevel ? TextOf("LABEL50", {{"#", holeRow->level}}) : "");
    ui::SetPicture(hole, "icon", part ? part->goodsIcon() : nullptr);
    ui::SetText(hole, "labStrenNum", part ? StrengthMark(*part) : "");
    EquipUtils::ShowStar(hole, part);
    // A locked hole gets no handler, and one set by an earlier drawing is replaced.
    ui::OnClick(hole, isOpen ? ui::ClickHandler(this, &WeaponWindow::OnClickHole) : nullptr);
}

void WeaponWindow::ShowProperties(int usableHoles) const {
    for (size_t i = 0; i < std::size(kPropertyRows); ++i) {
        const PropertyRow& row = kPropertyRows[i];
        proArr.at(i)->SetText(TextOf(fmt::format("WEAPON_PART_PRO_NAME_{}", i + 1)) +
                              EquipUtils::MakeEquipPropertyValue((*weaponVo).*row.own, row.ownIsPercent) +
                              BonusText(*weaponVo, usableHoles, row));
    }
}

}  // namespace nightreap
