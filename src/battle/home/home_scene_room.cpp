/*
 * Gives the home room's objects their floating titles, shows on those which features are open, and
 * turns touches into clicks. A press picks an object, tints and enlarges it; a move drops the
 * press; a lift of the same finger makes it a click, dispatched by the object's node name. The
 * lock and notice updates look titles up in `titleList`, so `ShowTitle` has to run before them.
 * Each way out of a press goes through `Release`, which alone restores the object's look.
 */
#include "battle/home/home_camera_controll.hpp"
#include "battle/home/home_scene.hpp"
#include "battle/home/room_objects.hpp"
#include "battle/home/room_picking.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_type.hpp"
#include "game/data/state/notice_manager.hpp"
#include "hud/core/floating/home_object_title.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/hub/home_info_window.hpp"
#include "hud/items/bag/bag_window.hpp"

namespace nightreap {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 1.1f;
constexpr Color kPressedColor{1, 0, 0, 1};
constexpr Color kUnavailableColor{0.5f, 0.5f, 0.5f, 1};

// With the limit at 998, a lock at level 998 still names its level, while one at 999 counts as
// unavailable.
bool IsUnavailable(const FuncitonLockVO& lock) { return lock.level > OpenFunctionManager::kHighestLevel; }

std::string OpeningLevelText(const FuncitonLockVO& lock) { return TextOf("OPEN_LEVEL", {{"#", lock.level}}); }

// A locked title shows its opening level in place of its name. An unavailable one keeps its name
// but turns grey, as there is no level worth telling.
void ShowLock(ui::Label& title, const std::string& titleKey, const FuncitonLockVO& lock) {
    title.SetText(lock.isOpen || IsUnavailable(lock) ? TextOf(titleKey) : OpeningLevelText(lock));
    if (!IsUnavailable(lock)) return;
    ui::TextStyle style = title.style();
    style.effectColor = Color::Rgb(0);
    title.SetStyle(style);
    title.color = kUnavailableColor;
}

}  // namespace

// Needs the camera controller to exist already, and each name in `kRoomObjects` to be a node of
// the room.
void HomeScene::ShowTitle() {
    const Ref<Node> room = GetSenceObjectByName("gongnengmoxinh");
    for (const RoomObject& object : kRoomObjects) {
        Node& title = ui::AddChild(HUDManager::Instance().mRoot, BaseWindow::InstantiateHUDObject("HomeObjectTitle"));
        title.name = "HUDText_";
        Node& titled = room->At(object.name);
        // The title hangs under the HUD root, so it has to follow a node to stay over its object.
        // `PickRoomObject` takes that node's parent as the object, so "title" must sit directly
        // under it.
        title.GetOrAdd<ui::FollowTarget>().target = titled.At("title");
        SetCaption(title.Get<HomeObjectTitle>()->txtTitle, object.titleKey);
        titleList.Set(object.titleKey, title.Get<HomeObjectTitle>());
        mHomeCameraControll->KeepInReach(titled, title);
        if (object.companion) mHomeCameraControll->KeepInReach(room->At(object.companion));
    }
}

void HomeScene::SetFunctionOpen() {
    for (const auto& [id, lock] : OpenFunctionManager::Instance().FuncitonLockVODic) {
        homeInfoWindow->CheckFunctionLock(*lock);
        if (const RoomObject* object = RoomObjectOf(id)) {
            ShowLock(*titleList.At(object->titleKey)->txtTitle, object->titleKey, *lock);
        }
    }
}

void HomeScene::OnFunctionOpenEffectEnd() {
    FollowCover();
    SetFunctionOpen();
}

void HomeScene::SetNotice() {
    homeInfoWindow->ShowNoticeDots();
    CheckEquipUpGrade();
}

void HomeScene::CheckEquipUpGrade() {
    const NoticeManager& notices = NoticeManager::Instance();
    titleList.At("HOME_TILE_STREN")->SetIsNotice(notices.CheckEquipUpGrade());
    // While the skill feature is closed, its dot is left as it was.
    if (OpenFunctionManager::Instance().CheckFunctionOpen(FUNCTIONID::SKILL)) {
        titleList.At("HOME_TILE_SKILL")->SetIsNotice(notices.CheckSkillUpGrade());
    }
}

// Goes by the stored `isOpen`, so a feature that is reached but still waits for its announcement
// is refused too. The id must be in the table, since the lock is used unchecked.
bool HomeScene::CheckCanOpen(int id) {
    const FuncitonLockVO& lock = *OpenFunctionManager::Instance().GetFuncitonLockVO(id);
    if (!lock.isOpen) AlertMessageTip(IsUnavailable(lock) ? TextOf("WAITTING_FUNCTION") : OpeningLevelText(lock));
    return lock.isOpen;
}

Ref<Node> HomeScene::MoveTo(const std::string& name) {
    const Ref<Node> object = GetSenceObjectByName(name);
    mHomeCameraControll->JumpTo(object->Position().x);
    return object;
}

void HomeScene::OnFingerDown(int finger, Vec2 point) {
    if (!TakesTaps() || point == Vec2()) return;
    const Ref<Node> object = PickRoomObject(point);
    if (!object) return;
    // A second finger takes over the press. The first object must get its own scale back before
    // `clickObjectScale` is overwritten, or it would stay enlarged.
    Release(0);
    clickObject = object;
    fingerId = finger;
    clickObjectScale = object->LocalScale();
    ui::TintTo(object, kPressedColor, kPressSeconds);
    // An object at scale 2 grows to 2.2; the stored 2 is what `Release` returns it to.
    ui::ScaleTo(object, clickObjectScale * kPressedScale, kPressSeconds);
    PlaySound(SoundType::BUTTON, object);
}

// Once the finger moves, the lift finds no pressed object and so clicks nothing.
void HomeScene::OnFingerMoveBegin() { Release(kPressSeconds); }

void HomeScene::OnFingerUp(int finger, Vec2 /*point*/) {
    if (finger != fingerId) return;
    // `Release` comes first in the condition, so the object regains its look even when a window
    // opened during the press and the click is withheld.
    if (const Ref<Node> object = Release(0); object && TakesTaps()) OnClickObject(object);
}

Ref<Node> HomeScene::Release(float seconds) {
    // Emptying the member here makes a second call harmless: it finds nothing and returns none.
    const Ref<Node> object = std::exchange(clickObject, nullptr);
    if (!object) return {};
    ui::TintTo(object, Color(), seconds);
    ui::ScaleTo(object, clickObjectScale, seconds);
    return object;
}

void HomeScene::OnClickObject(Ref<Node> object) {
    baseWindow = nullptr;
    const std::string& name = object->name;
    if (name == "shubao01") OnShowBagBgWindow(BagWindow::SHOW_BAG);
    if (name == "wangge01") OnShowWeaponWindow();
    if (name == "qiangba") OnShowSkillWindow();
    if (name == "gongzuotai01" || name == "zuozi01") OnShowEquipPolishWindow();
    if (name == "ditu01") OnShowWorldMap();
    // `OpenFull` and `OnShowFriendWin` check no lock themselves, so this line and the friend line
    // do it here.
    if (name == "zuozi02" && CheckCanOpen(FUNCTIONID::BET_MARKET)) OpenFull("BetWindow");
    if (name == "jiazi01") OnShowMaterialWindow();
    if (name == "beizi01" && CheckCanOpen(FUNCTIONID::FRIEND)) OnShowFriendWin();
    if (name == "daojuxiangzi") OnShowStrenWindow();
    if (name == "yifugui01") OpenFull("TuJianWindow");
    if (name == "shadai01") AlertMessageTip(TextOf("WAITTING_FUNCTION"));
}

}  // namespace nightreap
