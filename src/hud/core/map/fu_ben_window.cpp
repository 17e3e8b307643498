#include "hud/core/map/fu_ben_window.hpp"

#include "app/config/coefficient_config.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/ads_util.hpp"
#include "hud/core/map/fu_ben_award_window.hpp"
#include "hud/core/map/fu_ben_detail.hpp"
#include "hud/core/map/fu_ben_list_item.hpp"
#include "hud/core/map/fu_ben_model_window.hpp"
#include "hud/core/map/fu_ben_other.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/map/select_friend_window.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/notice_item.hpp"
#include "platform/analytics_manager.hpp"

namespace nightreap {

namespace {

constexpr float kRowHeight = 88;
/// The list is scrolled so that the newest open map is no further down than this row.
constexpr int kLowestRow = 3;

void SlideOut(ui::AnyNode panel, ParkSide side) {
    ui::MoveTo(panel, {static_cast<float>(side) * ParkingDistance(), 0, 0}, kPanelOutSeconds);
}

}  // namespace

REGISTER_COMPONENT(FuBenWindow);

void FuBenWindow::OnAwake() {
    SetCaptions(*this, {{"Anchor_Left/MapList/top/btnAward/Label", "LABLE_39"},
                        {"Anchor_Left/MapInfo/Power/Label", "LABLE_40"},
                        {"Anchor_Left/MapInfo/Monster/Label", "LABLE_41"},
                        {"Anchor_Left/MapInfo/Dorp/Label", "LABLE_42"},
                        {"Anchor_Left/MapInfo/btnStart/Label", "LABLE_43"}});
    ui::OnClick(btnModel, {this, &FuBenWindow::OnSelModel});
    ui::OnClick(btnAward, {this, &FuBenWindow::OnShowFuBenAward});
    fuBenDetail->OnStarFuBenDelegateEvent = {this, &FuBenWindow::OnStarFuBen};
    fuBenOther->OnStarFuBenDelegateEvent = {this, &FuBenWindow::OnStarFuBen};
    ui::Place(fuBenOther, ParkingDistance(), 0);
    BaseWindow::OnAwake();
    ListenToReplies();
    MapManager::Instance().OnMapInfoUpdateDelegateEvent.Add(this, &FuBenWindow::OnMapInfoUpdate);
}

void FuBenWindow::OnClose(Ref<Node> button) {
    MapManager::Instance().OnMapInfoUpdateDelegateEvent.Remove(this, &FuBenWindow::OnMapInfoUpdate);
    if (friendWindow_) friendWindow_->Close();
    BaseWindow::OnClose(button);
}

void FuBenWindow::SetData(int cityId) {
    ui::Show(fuBenDetail, false);
    fuBenDetail->mapList = mapList;
    cityVo = MapManager::Instance().GetCityVOById(cityId);
    if (cityVo) {
        if (cityVo->IsSpecCity) ui::Show(btnAward, false);
        OnSelFuBenModel(SceneManager::Instance().CurFubenLevel);
        titleTxt->SetText(cityVo->name);
        mapArr = cityVo->maps;
        ShowMaps();
    }
    ui::Place(mapList, -ParkingDistance(), 0);
    ui::MoveTo(mapList, kLeftPanelPlace, kPanelInSeconds);
    ShowAwardNotice();
}

void FuBenWindow::ShowMaps() {
    Node& content = FubenListScrollView->Host().At("content");
    Ref<FuBenListItem> newest;
    int openRows = 0;
    for (const Shared<MapVO>& map : mapArr) {
        if (!map->isShow) continue;
        const Ref<FuBenListItem> row = AddRow(content, "FubenListItem").Get<FuBenListItem>();
        fuBenListItemList.push_back(row);
        row->SetData(map, selModel);
        row->Host().name = engine::ToText(map->id);
        row->OnClickFuBenListItem = {this, &FuBenWindow::ClickFuBenListItem};
        if (!row->isOpened) continue;
        newest = row;
        ++openRows;
    }
    LayOutRows(content);
    FubenListScrollView->ResetPosition();
    if (newest) ClickFuBenListItem(newest, newest->mapVO);
    if (openRows <= kLowestRow) return;
    FubenListScrollView->MoveBy({0, static_cast<float>(openRows - kLowestRow) * kRowHeight, 0});
    FubenListScrollView->KeepWithinBounds(true);
}

void FuBenWindow::OnMapInfoUpdate() {
    if (!cityVo) return;
    // The limited city lists other maps on another weekday. The map picked stays picked while it is listed and open.
    const int picked = selectItem ? selectItem->mapVO->id : 0;
    ClearRows(FubenListScrollView->Host().At("content"));
    fuBenListItemList.clear();
    selectItem = nullptr;
    ShowMaps();
    for (const Ref<FuBenListItem>& row : fuBenListItemList) {
        if (row->mapVO->id == picked && row->isOpened) ClickFuBenListItem(row, row->mapVO);
    }
    ShowAwardNotice();
}

void FuBenWindow::ShowAwardNotice() {
    ui::At<NoticeItem>(btnAward).SetIsNotice(cityVo && NoticeManager::Instance().ChecFubenNotice(*cityVo));
}

void FuBenWindow::OnSelFuBenModel(int model) {
    selModel = SceneManager::Instance().CurFubenLevel = model;
    ui::SetText(btnModel, "Label", ModeName(model));
    for (const Ref<FuBenListItem>& row : fuBenListItemList) row->OnChangeModel(model);
    if (!fuBenListItemList.empty()) ClickFuBenListItem(fuBenListItemList.front(), fuBenListItemList.front()->mapVO);
    FubenListScrollView->ResetPosition();
}

void FuBenWindow::ClickFuBenListItem(Ref<FuBenListItem> row, Shared<MapVO> map) {
    if (selectItem) selectItem->Select(false);
    selectItem = row;
    fuBenDetail->SetData(map, selModel);
    fuBenOther->mapVO = map;
    cityView->SetTexture(ResourcesManager::Instance().LoadTexture(ThumbnailOf(*map)));
    row->Select(true);
}

void FuBenWindow::OnSelModel() {
    const Ref<FuBenModelWindow> picker = ShowWindow<FuBenModelWindow>("FuBenModelWindow");
    picker->OnSelFuBenModel = {this, &FuBenWindow::OnSelFuBenModel};
    picker->SetData(cityVo->passLevel, selModel);
}

void FuBenWindow::OnShowFuBenAward() { ShowWindow<FuBenAwardWindow>("FuBenAwardWindow")->SetData(cityVo); }

void FuBenWindow::OnStarFuBen(int mapId, int step) {
    if (step == FuBenStep::kGetReady) return ShowPreparation();
    selMapId = mapId;
    if (fuBenOther->friendVOList.empty()) return StartFight();
    SendDataToServer(NetWorkCMD::GET_FIGHT_FRIEND_DETAIL, Make<CCMD30015>(fuBenOther->friendVOList));
}

void FuBenWindow::ShowPreparation() {
    if (friendWindow_) return;
    SlideOut(mapList, ParkSide::Left);
    SlideOut(fuBenDetail, ParkSide::Right);
    ui::MoveTo(fuBenOther, kRightPanelPlace, kPanelInSeconds);

    const Ref<SelectFriendWindow> friends = ShowWindow<SelectFriendWindow>("SelectFriendWindow");
    friends->OnCloseEvent.Add(this, &FuBenWindow::OSelFriendClose);
    friends->OnSelectFriendDelegateEvent = {fuBenOther.Get(), &FuBenOther::OSelFriend};
    friendWindow_ = friends;
    // The new list has nobody ticked.
    fuBenOther->OSelFriend({});
}

void FuBenWindow::OSelFriendClose() {
    friendWindow_ = nullptr;
    ui::MoveTo(mapList, kLeftPanelPlace, kPanelInSeconds);
    SlideOut(fuBenOther, ParkSide::Right);
    ui::MoveTo(fuBenDetail, kRightPanelPlace, kPanelInSeconds);
}

void FuBenWindow::StartFight() {
    BaseManager::ShowLoading(true);
    auto& user = Loomkit::DBUserManager::Instance();
    const int fights = ++user.DataBase().PlayTimes;
    user.SaveDataBase();
    if (fights < Tolvane::CoefficientConfig::Instance().InterstitialAd) return OnEnterFightScene();
    AdsUtil::OpenInterstitialAd({this, &FuBenWindow::OnEnterFightScene});
}

void FuBenWindow::OnEnterFightScene() {
    LocalDataManager::Instance().SaveFuBenModel(kModeOfAllCities, selModel);
    SceneManager::Instance().RequestEnterScence(cityVo->id, selMapId);
    Loomkit::AnalyticsManager::Instance().StartGame(fmt::format("{} : {}", cityVo->id, selMapId));
}

void FuBenWindow::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    fuBenOther->OnReceiveServerData(cmd, data);
    fuBenDetail->OnReceiveServerData(cmd, data);
    if (cmd == NetWorkCMD::GET_FUBEN_AWARD) ShowAwardNotice();
    if (cmd != NetWorkCMD::GET_FIGHT_FRIEND_DETAIL) return;
    FriendManager::Instance().FightFriends = data.As<SCMD30015>()->playerList;
    StartFight();
}

void FuBenWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("titleTxt", titleTxt);
    field("cityView", cityView);
    field("fuBenDetail", fuBenDetail);
    field("fuBenOther", fuBenOther);
    field("mapList", mapList);
    field("FubenListScrollView", FubenListScrollView);
    field("btnModel", btnModel);
    field("btnAward", btnAward);
}

}  // namespace nightreap
