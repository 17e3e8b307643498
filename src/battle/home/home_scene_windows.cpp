/*
 * Opens the hub's windows and keeps count of what lies over the room. Full-screen windows and
 * pop-ups both pass through `HideBack`, which covers the room and hooks the close event; just the
 * full-screen ones also go to the title bar. Closing undoes this and, once nothing covers the
 * room, lets the next newly opened feature be announced. The camera is set anew from the list
 * after each change here.
 */
#include "battle/home/home_camera_controll.hpp"
#include "battle/home/home_scene.hpp"
#include "battle/home/open_function_manager.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/main_info_window.hpp"
#include "hud/home/shops/shop_window.hpp"
#include "hud/items/bag/bag_window.hpp"
#include "hud/items/rewards/player_level_up_win.hpp"

namespace nightreap {

void HomeScene::OnShowSkopWin(int startIndex) {
    // A shop that is already showing stays at its present tab; the new index is dropped.
    if (const Ref<Node> shop = WinDic.Get("ShopWindow"); shop && shop->IsActive()) return;
    OpenFull("ShopWindow")->Get<ShopWindow>()->startIndex = startIndex;
}

void HomeScene::OnShowBagBgWindow(int type) {
    if (CheckCanOpen(FUNCTIONID::BAG)) OpenFull("BagBgWindow")->Get<BagWindow>()->beginShowType = type;
}

void HomeScene::OnShowWorldMap() {
    if (CheckCanOpen(FUNCTIONID::WORLD_MAP)) OpenPopUp("WorldMap");
}

void HomeScene::OnShowStrenWindow() {
    if (CheckCanOpen(FUNCTIONID::STREN)) OpenFull("SelEquipStrenWindow");
}

void HomeScene::OnShowWeaponWindow() {
    if (CheckCanOpen(FUNCTIONID::WEAPON_PART)) OpenFull("WeaponWindow");
}

void HomeScene::OnShowSkillWindow() {
    if (CheckCanOpen(FUNCTIONID::SKILL)) OpenFull("SkillWindow");
}

void HomeScene::OnShowEquipPolishWindow() {
    if (CheckCanOpen(FUNCTIONID::EQUIP_POLISH)) OpenFull("EquipPolishWindow");
}

void HomeScene::OnShowMaterialWindow() {
    if (CheckCanOpen(FUNCTIONID::MATERIAL)) OpenFull("MaterialWindow");
}

void HomeScene::OnShowLiBao() {
    if (DialyCheckManager::Instance().CheckShowDialyCheckWin()) OnShowDialyCheckWin();
}

void HomeScene::OnPlayerLevelUp(int oldLevel, int newLevel) {
    ShowWindow<PlayerLevelUpWin>("PlayerLevelUpWin")->ShowData(oldLevel, newLevel);
}

Ref<Node> HomeScene::OpenFull(const std::string& name) {
    const Ref<Node> window = ShowWindow(name);
    SetFullScreenWindow(window);
    return window;
}

void HomeScene::OpenPopUp(const std::string& name) { HideBack(ShowWindow(name), false); }

void HomeScene::SetFullScreenWindow(Ref<Node> window) { HideBack(window, true); }

void HomeScene::HideBack(Ref<Node> window, bool isFullScreen) {
    if (!window) return;
    CoverRoom(window);
    baseWindow = window->Get<WindowType>()->windowType;
    // Clearing first leaves one handler when the same window is opened again. It also drops
    // whoever listened before, so other listeners must be added after this call.
    baseWindow->OnCloseEvent.Clear();
    baseWindow->OnCloseEvent.Add({this, [this, window] { OnWinCloseEvent(window); }});
    if (isFullScreen) mainInfoWindow->SetWindowInfo(baseWindow);
}

void HomeScene::CoverRoom(Ref<Node> window) {
    // The cover used for announcements is passed again for each feature, so a window already
    // listed is not added twice. It keeps its old place and does not become the newest.
    if (std::ranges::find(coveringWindows_, window) == coveringWindows_.end()) coveringWindows_.push_back(window);
    FollowCover();
}

void HomeScene::OnWinCloseEvent(Ref<Node> window) {
    SetNotice();
    // It is still there while its close event runs.
    std::erase(coveringWindows_, window);
    // The window's component is read here, so this has to come before `DelWinWin`.
    mainInfoWindow->HideWhileInFront(window->Get<WindowType>()->windowType, false);
    DelWinWin(window);
    FollowCover();
    if (winTran()) return;
    // When an announcement starts, the titles and buttons are not refreshed yet; `UnLockHome` has
    // that done when the announcements end.
    if (!OpenFunctionManager::Instance().ShowFunctionOpenEffect()) SetFunctionOpen();
}

Ref<Node> HomeScene::winTran() {
    // Pruning at each question means that a window which vanished without its close event stops
    // covering the room as well.
    std::erase_if(coveringWindows_, [](const Ref<Node>& window) { return !window || window->IsLeaving(); });
    return coveringWindows_.empty() ? nullptr : coveringWindows_.back();
}

void HomeScene::FollowCover() {
    // A window may cover the room before there is a camera controller; the state is then set by a
    // later call.
    if (mHomeCameraControll) mHomeCameraControll->SetEnabled(!winTran());
}

void HomeScene::MainInfoSetValue(int index, const std::string& text) { mainInfoWindow->SetValue(index, text); }

void HomeScene::ShowMainInfoWindow(bool isShow, Ref<BaseWindow> window) {
    mainInfoWindow->HideWhileInFront(window, !isShow);
}

}  // namespace nightreap
