#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class FuBenDetail;
class FuBenListItem;
class FuBenOther;

/// A city's maps on one difficulty. The player picks one, gets ready and starts the fight.
class FuBenWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnClose(Ref<Node> button = {}) override;
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;

    void SetData(int cityId);
    void OnSelFuBenModel(int model);
    void ClickFuBenListItem(Ref<FuBenListItem> row, Shared<MapVO> map);

    /// The step is a `FuBenStep`.
    void OnStarFuBen(int mapId, int step);
    void OSelFriendClose();
    void StartFight();
    void OnEnterFightScene();

    void Describe(engine::Fields& field) override;

private:
    void ShowMaps();
    /// Lists the maps again, as a new day's view or a refused fight has brought them.
    void OnMapInfoUpdate();
    void ShowAwardNotice();
    void OnSelModel();
    void OnShowFuBenAward();
    void ShowPreparation();

    Ref<ui::Label> titleTxt;
    Ref<ui::Picture> cityView;
    Ref<FuBenDetail> fuBenDetail;
    Ref<FuBenOther> fuBenOther;
    Ref<Node> mapList;
    Ref<ui::ScrollView> FubenListScrollView;
    Ref<Node> btnModel;
    Ref<Node> btnAward;

    int selModel = 1;
    int selMapId = 0;
    Shared<CityVO> cityVo;
    std::vector<Shared<MapVO>> mapArr;
    Ref<FuBenListItem> selectItem;
    std::vector<Ref<FuBenListItem>> fuBenListItemList;
    /// Open while the player gets ready.
    Ref<BaseWindow> friendWindow_;
};

}  // namespace nightreap
