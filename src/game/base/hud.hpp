#pragma once

#include "game/base/constants.hpp"
#include "game/base/records/fwd.hpp"
#include "game/base/socket.hpp"

namespace nightreap {

/// What scenes, managers and item rules ask of the window system: `Socket<Hud>::Get()`.
class Hud {
public:
    virtual ~Hud() = default;

    /// Makes a window from the UI template of that name. No scene keeps track of it.
    virtual Ref<Node> ShowWindow(const std::string& name, bool isTop, WindowShowType showType) = 0;
    /// Shows or hides the shared loading indicator; a message that is not empty becomes its title.
    virtual void ShowLoading(bool isShow, const std::string& msg) = 0;
    virtual Ref<Node> AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) = 0;
    /// A floating text that fades by itself.
    virtual void ShowTip(const std::string& msg) = 0;
    /// Opens the item tip in the current scene as the shop shows it, without action buttons.
    virtual void ShowItemTip(const Shared<EquipVO>& item) = 0;
};

}  // namespace nightreap
