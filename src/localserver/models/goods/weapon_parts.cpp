/*
 * Fits parts into the holes of a gun and takes them out again. A gun keeps two lists in step:
 * "holes" has the row ids of the fitted parts by position, and "parts" the templates that it
 * shows. A change updates "parts" first and then "holes", whose setter saves the table, and a gun
 * that is being worn has the player recalculated.
 */
#include "engine/text/text.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/models/goods/goods_model.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kHoleCount = 4;

bool IsHole(int hole) { return hole >= 0 && hole < kHoleCount; }

/// The row id of the part in a hole, or 0.
int PartIn(const Row& gun, int hole) { return Pieces(gun.Text("holes")).IntOrZero(hole); }

// Writes all four holes anew, with 0 for an empty one, so a short or empty text is filled up: "12"
// with part 30 put into hole 2 becomes "12|0|30|0".
void SetHole(const Row& gun, int hole, int partId) {
    std::array<int, kHoleCount> holes{};
    for (int other = 0; other < kHoleCount; ++other) holes[other] = PartIn(gun, other);
    holes[hole] = partId;
    gun.Set("holes", engine::Join(holes, "|"));
    M("goods").Save();
}

/// "parts" lists the templates of what the gun shows, which includes the parts that it came with.
void ShowPart(const Row& gun, const Row& part, bool isShown) {
    std::vector<int> templates = Pieces(gun.Text("parts")).Ids();
    if (isShown) {
        templates.push_back(part.Int("goods_id"));
    } else {
        std::erase(templates, part.Int("goods_id"));
    }
    gun.Set("parts", engine::Join(templates, "|"));
}

}  // namespace

void GoodsModel::OnPartWeapon(int gid, int pid, int hole) {
    const auto gun = getPlayerGoodsInfo(gid);
    const auto part = getPlayerGoodsInfo(pid);
    // Requests count the holes from 0 and the table counts them from 1.
    if (!gun || !part || !IsHole(hole) || !EquipManager::Instance().GetEquipHoleVO(hole + 1)) return;
    MData changed;
    if (const auto replaced = getPlayerGoodsInfo(PartIn(*gun, hole))) {
        delete_goods(replaced->Int("id"));
        // The old part is hidden before the new one is shown. The other way round, two parts of
        // the same template would both vanish from the list.
        ShowPart(*gun, *replaced, false);
        changed.Note(*replaced);
    }
    ShowPart(*gun, *part, true);
    SetHole(*gun, hole, pid);
    part->Set("location", PART_ON_EQUIP);
    changed.Note(*part);
    changed.Note(*gun);
    Reply("goods", changed);
    if (gun->Int("location") == ON_EQUIP) CalculatePlayer();
    SendPlayerInfo();
}

// A part's position is its hole, so parts beyond the fourth are turned away by OnPartWeapon and
// stay unfitted.
void GoodsModel::MountParts(const Row& gun, const MData& parts) {
    for (int hole = 0; hole < parts.Count(); ++hole) OnPartWeapon(gun.Int("id"), parts.At(hole).Int("id"), hole);
}

void GoodsModel::OnUnloadWeaponPart(int gid, int pid, int hole) {
    const auto gun = getPlayerGoodsInfo(gid);
    const auto part = getPlayerGoodsInfo(pid);
    if (!gun || !part || !IsHole(hole) || PartIn(*gun, hole) == 0) return;
    // Payment follows the checks, so a wrong hole or an empty one costs nothing.
    if (!Pay("gold", EquipManager::Instance().GetWeaponUnloadCost(part->Int("star")))) return;
    // Must come before SetHole, which clears the id that leads to the mounted part.
    if (const auto mounted = getPlayerGoodsInfo(PartIn(*gun, hole))) ShowPart(*gun, *mounted, false);
    SetHole(*gun, hole, 0);
    part->Set("location", IN_BACKPACK);
    if (gun->Int("location") == ON_EQUIP) CalculatePlayer();
    Reply("goods", MData::Of({*part, *gun}));
    SendPlayerInfo();
}

}  // namespace nightreap::localserver
