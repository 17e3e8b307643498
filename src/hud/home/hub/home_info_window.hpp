#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/guide_records.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

class HomeObjectTitle;
struct ChatVo;

using ShowHomeWinDelegateEvent = Handler<>;

/// The buttons and the chat ticker over the home room. It also polls for notices and plays the unlock effects.
class HomeInfoWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void OnClose(Ref<Node> closeButton = {}) override;

    /// Asks for notices now, and again every `noticeIntavel` seconds.
    void GetAllNotice();
    /// Has the task and mail buttons say whether something waits behind them.
    void ShowNoticeDots();
    /// Styles the feature's button, if it has one, as open or locked.
    void CheckFunctionLock(const FuncitonLockVO& funcitonLockVO);
    /// Announces a feature, and then asks for the next.
    void OpenNewFunction(int id);
    /// Moves the top row so that it ends at its parent's origin.
    void ResetPosition();

    void Describe(engine::Fields& field) override;

    /// Set by the home scene; each opens one window.
    ShowHomeWinDelegateEvent ShowChatWinDelegate;
    ShowHomeWinDelegateEvent ShowShopWinDelegate;
    ShowHomeWinDelegateEvent ShowChongZhiWinDelegate;
    ShowHomeWinDelegateEvent ShowArenaWinDelegate;
    ShowHomeWinDelegateEvent ShowTaskWinDelegate;
    ShowHomeWinDelegateEvent ShowChallengeWinDelegate;
    ShowHomeWinDelegateEvent ShowMailWinDelegate;
    ShowHomeWinDelegateEvent ShowDialyCheckDelegate;
    ShowHomeWinDelegateEvent ShowFriendDelegate;

    float noticeIntavel = 0;

private:
    /// Empty for a feature that has no button.
    Ref<Node> ButtonOf(int functionId) const;
    static void ShowLook(Node& control, int functionId, bool isOpen);
    void Bind(Ref<Node> control, ShowHomeWinDelegateEvent HomeInfoWindow::*opener);
    void OnHuoDong(Ref<Node> go);
    void WatchAdvertFor(int giftId);

    void OnReciveChatMessage(const Shared<ChatVo>& chatVo);
    void ShowMessage();
    void hidenMessage();

    /// A copy of the button grows in the middle of the screen and flies to its place.
    void ShowOpenFunctionEffect1();
    void ShowOpenFunctionEffect2();
    /// The object glows while its title makes way for the feature's name.
    void ShowOpenFunctionEffect3();
    void ShowOpenFunctionEffect4();
    void SlideTitleAndTint(float rise, float alpha, Color tint);
    void FunctionOpenEffectEnd();

    Ref<ui::Label> labMessageList;
    Ref<Node> chatContent;
    Ref<Node> btnChat;
    Ref<Node> btnTask;
    Ref<Node> btnMail;
    Ref<Node> btnDialyCheck;
    Ref<Node> btnArena;
    Ref<Node> btnUChallenge;
    Ref<Node> btnShop;
    Ref<Node> btnCash;
    Ref<Node> btnRotary;
    Ref<Node> btnRank;
    Ref<Node> btnCoinAD;
    Ref<Node> btnCashAD;
    Ref<Node> topbuttonsContent;

    /// The unlock that is playing.
    int openFunctionId = 0;
    Ref<Node> button;
    Ref<Node> tempButton;
    Ref<Node> homeSceneGo;
    Ref<Node> homeSceneGo2;
    Ref<HomeObjectTitle> homeObjectTitle;
    std::string keyTitle;
    Ref<Node> effectGo;
};

/// Covers the home hub while unlocks are announced.
class LockHomeWindow final : public BaseWindow {};

/// Tells whoever listens that the recharge gift has changed.
class HomeInfoD : public engine::Single<HomeInfoD> {
public:
    void AddDelegate(const Handler<>& fun) { CZLiBaoDelegate.Add(fun); }
    void RemoveDelegate(const Handler<>& fun) { CZLiBaoDelegate.Remove(fun); }
    void RunDelegate() { CZLiBaoDelegate(); }

private:
    DelegateEvent CZLiBaoDelegate;
};

}  // namespace nightreap
