#pragma once

#include "game/base/records/upgrade_records.hpp"
#include "localserver/base_modle.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap::localserver {

/// The player's items: wearing them, fitting parts, improving them, and turning them into other things.
class GoodsModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    /// All that the player still owns.
    static MData GetPlayerGoods();
    /// Picks up to three parts for a gun to try out, each with a skill of its own. Nothing is stored.
    static Shared<SCMD30012> MakeTryWeapon(int goods_id);

    /// Answers the item that was worn in its place.
    std::optional<Row> EquipGoods(int gid);
    /// A part that was in the hole is destroyed.
    void OnPartWeapon(int gid, int pid, int hole);
    /// Puts the parts into a gun's holes, from the first on.
    void MountParts(const Row& gun, const MData& parts);

private:
    void UnEquipGoods(int gid);
    void OnUnloadWeaponPart(int gid, int pid, int hole);
    void OnUseDaoJu(int gid, int num);

    void OnEquipTempEquipent(const CCMD30011& request);
    void OnUnEquipTempEquipent(const CCMD30012& request);

    void StrengthGoods(const CCMD15062& request);
    bool PayOneLevel(const StrengthVO& level);
    void OnUpEquipStar(int gid);

    void PolishGoods(const CCMD15130& request);
    void RollPolish(const Row& item, bool withCash);
    void ApplyPolish(const Row& item);

    void OnDecomGoods(const CCMD15306& request);
    void OnSaleGoods(const CCMD15306& request);
    void OnComposeGoods(const CCMD15307& request);
};

}  // namespace nightreap::localserver
