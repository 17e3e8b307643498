#pragma once

#include "game/base/scene/game_scene.hpp"

namespace nightreap {

class BaseWindow;
class HomeCameraControll;
class HomeInfoWindow;
class HomeObjectTitle;
class MainInfoWindow;

/// The home hub: a room whose objects open the game's features, under the title bar and the hub's buttons. While a
/// window is over the room, the room takes no taps and the camera stands still.
class HomeScene final : public GameScene {
public:
    /// The running scene; empty when the player is not at home.
    static Shared<HomeScene> Current();

    void OnSceneLoaded() override;
    void Update() override;
    void Dispose() override;
    void LockHomeObjectButton(bool isLock) override { isLockObjectButton = isLock; }
    void OnPlayerLevelUp(int oldLevel, int newLevel) override;
    void CheckBuyCash() override { OnShowChongZhiWin(); }
    void CheckBuyGold() override { OnShowChongZhiWin(); }
    void OnMainRoleInfoUpdate() override { CheckEquipUpGrade(); }

    // Windows. Those of a feature that is still locked say so instead of opening.

    void OnShowChatWin() { OpenFull("ChatWindow"); }
    /// Opens the shop at that tab, unless it is open.
    void OnShowSkopWin(int startIndex = 1);
    void OnShowChongZhiWin() { OpenFull("CashShopWindow"); }
    void OnShowArenaWin() { OpenFull("ArenaWindow"); }
    void OnShowTaskWin() { OpenFull("TaskWindow"); }
    void OnShowChallengeWin() { OpenFull("ChallengeWindow"); }
    void OnShowMailWin() { OpenPopUp("MailWindow"); }
    void OnShowDialyCheckWin() { OpenPopUp("DialyCheckWindow"); }
    void OnShowFriendWin() { OpenFull("FriendWindow"); }
    void ShowFightRank() { OpenFull("FightRankWindow"); }
    void OnShowBagBgWindow(int type);
    void OnShowWorldMap();
    void OnShowStrenWindow();
    void OnShowWeaponWindow();
    void OnShowSkillWindow();
    void OnShowEquipPolishWindow();
    void OnShowMaterialWindow();
    void OnShowVIPWin() {}
    using GameScene::OnShowLiBao;
    /// Opens the daily check-in when it is due.
    void OnShowLiBao();

    /// Puts a window that was opened elsewhere on the title bar's stack.
    void SetFullScreenWindow(Ref<Node> window);
    /// Keeps the room deaf to taps and its camera still until that window is gone, however it goes.
    void CoverRoom(Ref<Node> window);
    void MainInfoSetValue(int index, const std::string& text);
    /// Hides the title bar while that window is in front, or shows it again.
    void ShowMainInfoWindow(bool isShow, Ref<BaseWindow> window);

    // The room.

    /// Does what a tap on that object does.
    void OnClickObject(Ref<Node> object);
    /// Puts the camera before the object of that name, and answers with it.
    Ref<Node> MoveTo(const std::string& name);
    /// Whether the feature is open; a tip says why not.
    static bool CheckCanOpen(int id);
    /// Has the titles and the hub's buttons show which features are open.
    void SetFunctionOpen();
    void OnFunctionOpenEffectEnd();

    Ref<HomeCameraControll> mHomeCameraControll;
    Ref<MainInfoWindow> mainInfoWindow;
    Ref<HomeInfoWindow> homeInfoWindow;
    /// The titles over the room's objects, by their text keys.
    OrderedMap<std::string, Ref<HomeObjectTitle>> titleList;

private:
    void CreateCamera();
    void BindHubButtons();
    static void LoadPref();
    /// An unlock effect, the guide, or the window that the player left for a fight.
    void Welcome();
    void OpenWindow();
    /// Says whether the player comes back from a fight.
    bool ReopenLastWindow();

    Ref<Node> OpenFull(const std::string& name);
    void OpenPopUp(const std::string& name);
    void HideBack(Ref<Node> window, bool isFullScreen);
    void OnWinCloseEvent(Ref<Node> window);
    /// The newest of the windows over the room that are still there, or none.
    Ref<Node> winTran();
    /// Lets the camera move exactly while no window is over the room.
    void FollowCover();

    void ShowTitle();
    void SetNotice();
    void CheckEquipUpGrade();

    bool TakesTaps() { return !winTran() && !isLockObjectButton; }
    void OnFingerDown(int finger, Vec2 point);
    void OnFingerMoveBegin();
    void OnFingerUp(int finger, Vec2 point);
    /// Lets go of the pressed object, which looks as before after that many seconds.
    Ref<Node> Release(float seconds);

    /// The windows opened here and those that asked to cover the room, the newest last. The only word on whether the
    /// camera moves; the room takes taps while none is left and `isLockObjectButton` is off. One that has gone counts
    /// no more.
    std::vector<Ref<Node>> coveringWindows_;
    Ref<BaseWindow> baseWindow;
    /// One of `OpenHomeType`, or 0.
    int openId = 0;
    bool isLockObjectButton = false;

    Ref<Node> clickObject;
    int fingerId = 0;
    Vec3 clickObjectScale{1};
};

}  // namespace nightreap
