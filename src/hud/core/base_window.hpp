#pragma once

#include <array>

#include "engine/ui/fwd.hpp"
#include "game/base/constants.hpp"
#include "game/base/window_base.hpp"

namespace engine {
class BoxCollider;
}

namespace nightreap {

class BaseCommand;

/// How a window makes its entrance.
enum class ShowAnimationType { NORMAL, LEFT_RIGHT, RIGHT_LEFT, DOWN_SHOW, UP_SHOW, ALPHA_SHOW, SCALE_SHOW };
constexpr auto NamesOf(ShowAnimationType) {
    return std::array{"NORMAL", "LEFT_RIGHT", "RIGHT_LEFT", "DOWN_SHOW", "UP_SHOW", "ALPHA_SHOW", "SCALE_SHOW"};
}

/// The values that the title bar can show beside a window's title.
enum class TitleType { None, Gold, Cash, Power, Love, ArenaScore, Hounor, FriendNum };

/// Base of every window: the component on the root of its UI template. `OnAwake` and `Initialize` run while the
/// window is being made, before it has a name or a parent; `OnStart` runs after its opener has set its data.
class BaseWindow : public WindowBase {
public:
    void OnAwake() override;
    /// Where a window sets its texts and wires its buttons.
    virtual void Initialize() {}
    /// Starts the entrance, and has the scene layer its windows.
    void OnStart() override;
    virtual void OnShowSecondAnimation();
    virtual void OnShowAnimationEnd() { IsShowAnimationEnd = true; }

    /// Another full-screen window covers this one; it is in front again.
    virtual void OnBack();
    virtual void OnFront();

    /// Every way of closing ends here. The window stays valid until the end of the frame, but hears no more replies.
    virtual void OnClose(Ref<Node> button = {});
    void Close() { Close(false); }
    void Close(bool isDispose) final;
    /// `Close` under a name that is not overloaded, for handlers.
    void HideClose() { Close(); }
    /// Shrinks the window, flies it to `hiddenTr` and then closes it.
    virtual void MoveHiddenToGo();

    /// Lays the tabs out in a row, and has a click on one call `OnTabClick`.
    void InitTab(const std::vector<Ref<Node>>& tabArr, float tabWidth = 150, float tabHeight = 45);
    virtual void OnTabClick(Ref<Node> /*button*/) {}
    /// Shows one of those tabs in front, and says whether it was not there already.
    bool SwitchTab(Ref<Node> tab);

    /// From now until the window closes, hands the replies to that command to a member function. That takes the
    /// reply's class by reference or as `const Shared<>&`, or nothing: `OnReply(cmd, &Arena::ShowOpponents)`.
    template <class Window, class Reply>
    void OnReply(int cmd, void (Window::*method)(const Shared<Reply>&)) {
        Route(cmd, {this, [window = static_cast<Window*>(this), method](const Shared<BaseCommand>& data) {
                        (window->*method)(data.As<Reply>());
                    }});
    }

    template <class Window, class Reply>
    void OnReply(int cmd, void (Window::*method)(Reply&)) {
        Route(cmd, {this, [window = static_cast<Window*>(this), method](const Shared<BaseCommand>& data) {
                        (window->*method)(*data.As<Reply>());
                    }});
    }

    template <class Window>
    void OnReply(int cmd, void (Window::*method)()) {
        Route(cmd, {static_cast<Window*>(this), method});
    }

    /// For a window that would rather hear every reply in `OnReceiveServerData`. Asking twice changes nothing.
    void ListenToReplies();
    void StopListening();
    virtual void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data);
    static void SendDataToServer(uint16_t cmd, Shared<BaseCommand> data = {});

    /// Opens another window through the scene.
    static Ref<Node> ShowWindow(const std::string& name);
    /// The same, giving its component: `ShowWindow<GetGoodsWin>("GetGoodsWin")->SetData(goods)`.
    template <class Window>
    static Ref<Window> ShowWindow(const std::string& name) {
        const Ref<Node> window = ShowWindow(name);
        return window ? window->Get<Window>() : nullptr;
    }

    static void AlertMessageTip(const std::string& msg);
    /// A box with an OK button.
    static void AlertMessageBox(const std::string& msg, Handler<> onOKEvent = {});
    static void AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent = {});
    static void AlertConfirm(const std::string& msg, Handler<> onOKEvent);

    void ShowOnTop();
    static Ref<Node> InstantiateHUDObject(const std::string& name);
    /// Plays an effect template over the window, scaled so that its world unit is half the screen's height.
    virtual Ref<Node> AddUIEffect(const std::string& name);
    static void SetEeffctRenderQueue(Node& effectGo);

    void Describe(engine::Fields& field) override;

    /// A modal window dims what lies behind it.
    bool isMask = true;
    nightreap::ShowAnimationType ShowAnimationType = nightreap::ShowAnimationType::NORMAL;
    /// The local z at which the entrance ends.
    float ZDepth = 0;
    bool IsShowAnimationEnd = false;
    Ref<Node> closeBtn;
    Ref<Node> hiddenTr;
    DelegateEvent OnShowEvent;

    /// What the title bar shows while this window is in front.
    std::string mTitle;
    std::vector<TitleType> mTitleInfo;
    bool disableMainButton = false;

protected:
    /// A mask behind the window's own widgets; empty when its template is missing.
    Ref<Node> AddMask();

    Ref<Node> transForm;
    Ref<Node> bgmask;
    /// Keeps touches from whatever lies behind a modal window.
    Ref<engine::BoxCollider> maskBoxCollider;
    Ref<Node> uIEffectCamera;
    Ref<Node> curSelTab;
    /// The window is closing because its scene is.
    bool isDispose = false;

private:
    using ReplyHandler = Handler<const Shared<BaseCommand>&>;

    void BlockBackground();
    /// Answers with the seconds until the entrance settles.
    float BeginEntrance();
    void Route(int cmd, ReplyHandler handler);
    void HearReply(int cmd, const Shared<BaseCommand>& data);

    std::vector<Ref<Node>> tabs_;
    OrderedMap<int, ReplyHandler> replyHandlers_;
    bool listening_ = false;
};

/// Leads from a window's node back to the window.
class WindowType final : public engine::Component {
public:
    Ref<BaseWindow> windowType;
};

}  // namespace nightreap
