#pragma once

#include "hud/core/base_window.hpp"
#include "hud/items/grid/goods_list_view.hpp"

namespace nightreap {

class PlayerInfoUI;
class PlayerInfoWindow;
class WeaponItem;
class WeaponTip;
struct SCMD15307;

enum class CURMODE { NORMAL, SALE, DECOM, COMPOSE };

/// The bag: the paper doll beside the backpack or the player's attributes. To sell or decompose goods the player picks
/// them into slots, which take the paper doll's place.
class BagWindow final : public BaseWindow {
public:
    static constexpr int SHOW_BAG = 0;
    static constexpr int SHOW_PLAYERINFO = 1;
    static constexpr int SHOW_DECOMPOSE = 2;

    void Initialize() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> tab) override;
    void OnClose(Ref<Node> button = {}) override;
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;

    void Show(int type);
    /// From the backpack to the attributes, or back.
    void ChangeType() { Show(showType == SHOW_BAG ? SHOW_PLAYERINFO : SHOW_BAG); }
    void PlayerInfoWindowClose() { Show(SHOW_BAG); }
    void ReFreshList();
    void OnMainRoleInfoUpdate();
    void ShowUpLevelWindow();
    void showWindow();
    void hideWindow();

    void ShowTips(const Shared<EquipVO>& item, int type, bool viewOnly = false);
    void SelWeaponOnBody(const Shared<EquipVO>& item);

    void OnMaterialCompose();
    void OnSubmitMaterialCompose();
    void OnCancelMaterialCompose() { ShowPlayerInfo(); }
    void ShowMaterialComposeDetail() {}

    void Describe(engine::Fields& field) override;

    /// Set by the opener.
    int beginShowType = SHOW_BAG;

private:
    static constexpr int kPickSlots = 16;

    void initUI();
    void Subscribe();
    void Unsubscribe();
    void CloseHandler();

    void OnClickItem(const Shared<EquipVO>& item);
    void LongPressItem(const Shared<EquipVO>& item);
    void SelGoodsLongPressItem(const Shared<EquipVO>& item);
    void UnLongPressItem();
    /// A view-only tip at that x, for as long as the item is held.
    void PeekAt(const Shared<EquipVO>& item, float x);

    void OnClickHandler(Ref<Node> button);
    void BeginPicking(CURMODE mode);
    /// Makes room for the work of that tip type.
    void OnChangeWindowShow(int type);
    /// Ends the picking.
    void ShowPlayerInfo();
    void OnSelNum(int num);
    void OnCancelSel(const Shared<EquipVO>& item);
    void ShowPicks();
    void ShowSelGoodsList();
    void Confirm();
    void DoSellEquip();
    void DoDeComposeEquip();
    void SendPicks(int type) const;
    void OnServerCallBack(const Shared<SCMD15307>& reply);

    Ref<Node> playerUI;
    Ref<Node> bagInfUI;
    Ref<PlayerInfoUI> playerInfo;
    Ref<PlayerInfoWindow> playerInfoWindow;
    Ref<GoodsListView> bagInfo;
    std::vector<Ref<Node>> tabArr;
    Ref<Node> spVip;
    Ref<Node> btnUpLevel;
    Ref<Node> btnDsty;
    Ref<Node> btnSell;
    Ref<Node> selGoodsContent;
    Ref<ui::Label> labTips;
    Ref<Node> btnOK;
    Ref<Node> btnCancel;
    std::vector<Ref<WeaponItem>> selGoodsUIList;

    CURMODE curMode = CURMODE::NORMAL;
    int showType = SHOW_BAG;
    /// The item of the last tip or pick.
    Shared<EquipVO> curItem;
    /// In the order of picking. The grid shares it.
    Shared<std::vector<SelGoodsVo>> selGoodsList = Make<std::vector<SelGoodsVo>>();
    Ref<WeaponTip> tipsCls;
};

}  // namespace nightreap
