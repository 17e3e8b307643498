#pragma once

#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class RehandlingPlayer;
class WeaponItem;

/// The paper doll: what a player wears, in six slots around the character. It belongs on a node made from the piece
/// "hud/paper_doll". Taps on the slots and on "btnInfo" go to `DelegateBagWindow`.
class PlayerInfoUI final : public GameBehaviour {
public:
    /// Names the slots of a doll, which need not have this component yet.
    static void CaptionSlots(Node& doll);

    void OnAwake() override;
    void OnStart() override { ShowPlayerEquip(); }
    void Dispose() {}

    /// Builds the character as that record has it, and refreshes the slots.
    void ReFreshData(const Shared<PlayerBaseVo>& userInfo);
    /// Fills the slots. It empties none.
    void ShowPlayerEquip();
    void OnEquipGoodsCallBack(int id, bool isEquip);
    /// Fills the slot of an owned item, or of that record; with `isShow` the character puts it on too.
    void ChangeEquip(int id, bool isShow, const Shared<GoodsInfo>& goodsInfo = {});
    void WREquip(int id) { ChangeEquip(id, true); }
    void UnLoadEquip(int id);

    void ShowBtnTxt(const std::string& txt);
    void SetPlayerTop(float z);
    void OnClickWeapon(Ref<Node> go);

    /// Whose equipment fills the slots; none for the main player's.
    Shared<PlayerBaseVo> playerBaseVo;

private:
    void BuildSlots();
    void BuildPlayerBox();

    /// By the type of goods that each holds.
    OrderedMap<int, Ref<WeaponItem>> weaponItemList;
    Ref<RehandlingPlayer> playerCls;
    Ref<ui::Label> btnTxt;
};

}  // namespace nightreap
