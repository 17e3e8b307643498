#pragma once

#include "game/base/events.hpp"
#include "game/base/game_behaviour.hpp"

namespace nightreap {

/// The layer of windows behind a modal one. They are neither drawn nor touched, but keep running.
constexpr int kHiddenWindowLayer = 18;

/// What a scene knows of a window: enough to layer it and to close it. Windows derive from `BaseWindow`.
class WindowBase : public GameBehaviour {
public:
    /// With `isDispose` the window leaves the scene's lists alone, since the scene is emptying them.
    virtual void Close(bool isDispose) = 0;

    /// Only the newest modal window is drawn, and no other window while there is one.
    bool isModle = false;
    /// The title bar stays in front of a modal window that fills the screen.
    bool isFullWin = false;
    /// Raised once, when the window closes.
    DelegateEvent OnCloseEvent;
    /// Raised by the OK button of a message box.
    DelegateEvent OnOKEvent;
};

}  // namespace nightreap
