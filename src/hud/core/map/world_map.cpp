#include "hud/core/map/world_map.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/map/city_item.hpp"
#include "hud/core/map/fu_ben_window.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr int kTopVipLevel = 5;

}  // namespace

REGISTER_COMPONENT(WorldMap);

void WorldMap::OnAwake() {
    BaseWindow::OnAwake();
    // Cached for the rest of the scene, so that the large picture is not decoded again at each opening.
    ResourcesManager::Instance().LoadTexture("FuBen/world");
    for (const Ref<Node>& button : ModeButtons()) ui::OnClick(button, {this, &WorldMap::OnSelModel});

    const int vipLevel = RoleManager::Instance().roleBaseInfo()->vipLevel;
    SetCaption(btnVIP->At("Label"), vipLevel > 0 && vipLevel < kTopVipLevel ? "VIP_UPGRADE_TITLE" : "BTN_VIP");
    ui::OnClick(btnVIP, {this, &WorldMap::OnShowVIPWin});
    ui::OnClick(btnShop, {this, &WorldMap::OnShowShopWin});
    ui::OnClick(btnZJLiBao, {this, &WorldMap::OnHuoDong});
    ui::OnClick(btnCash, {this, &WorldMap::OnHuoDong});
}

void WorldMap::OnStart() {
    BaseWindow::OnStart();
    const int stored = LocalDataManager::Instance().GetFuBenModel(kModeOfAllCities);
    OnSelModel(stored == FUBEN_LEVEL::DIFFICULT ? btnModel3 : stored == FUBEN_LEVEL::MIDDLE ? btnModel2 : btnModel1);
    // A new day opens the limited city's first map of the weekday, which may change the city's stars.
    MapManager::Instance().OnMapInfoUpdateDelegateEvent.Add(this, &WorldMap::ShowCities);
}

void WorldMap::OnClose(Ref<Node> button) {
    MapManager::Instance().OnMapInfoUpdateDelegateEvent.Remove(this, &WorldMap::ShowCities);
    BaseWindow::OnClose(button);
}

void WorldMap::OnSelModel(Ref<Node> button) {
    int model = 0;
    for (const Ref<Node>& each : ModeButtons()) {
        ++model;
        ui::ShowAt(each, "Background", each != button);
        if (each == button) curSelModel = model;
    }
    ShowCityByModel(curSelModel);
}

void WorldMap::ShowCityByModel(int model) {
    SceneManager& scenes = SceneManager::Instance();
    scenes.CurFubenLevel = curSelModel;
    for (const Ref<CityItem>& node : CityItemArr) {
        node->ShowData(model);
        node->OnCityClickDelegateEvent = {this, &WorldMap::OnCityClick};
        if (scenes.isBack && node->cityId == scenes.PreCityId) {
            scenes.isBack = false;
            OnCityClick(node->cityVO);
        }
    }
}

void WorldMap::OnCityClick(Shared<CityVO> city) {
    if (!city || !city->isOpened) return AlertMessageTip(TextOf("CITY_IS_NOT_OPEN"));
    if (city->IsSpecCity) {
        if (const std::string lock = CityItem::SpecialCityLock(); !lock.empty()) return AlertMessageTip(lock);
    }
    // The dungeon window has a picker of its own, whose choice the next city must not inherit.
    SceneManager::Instance().CurFubenLevel = curSelModel;
    fuben = ShowWindow("FuBenWindow");
    fubenCls = fuben->Get<FuBenWindow>();
    fubenCls->SetData(city->id);
}

void WorldMap::OnShowVIPWin() { HomeScene::Current()->OnShowVIPWin(); }

void WorldMap::OnShowShopWin() { HomeScene::Current()->OnShowSkopWin(); }

void WorldMap::OnHuoDong(Ref<Node> button) {
    if (button == btnZJLiBao) ShowWindow("DropZongJi");
    if (button == btnCash) HomeScene::Current()->OnShowChongZhiWin();
}

void WorldMap::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("CityItemArr", CityItemArr);
    field("btnModel1", btnModel1);
    field("btnModel2", btnModel2);
    field("btnModel3", btnModel3);
    field("btnShop", btnShop);
    field("btnZJLiBao", btnZJLiBao);
    field("btnVIP", btnVIP);
    field("btnCash", btnCash);
    field("btnXinShouLiBao", btnXinShouLiBao);
}

}  // namespace nightreap
