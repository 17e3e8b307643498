#pragma once

#include "game/base/hud.hpp"

namespace nightreap {

/// What the window "WeaponTip" offers to the floors below.
class ItemTip {
public:
    virtual ~ItemTip() = default;

    /// Shows the item as the shop does, without action buttons.
    virtual void ShowViewOnly(const Shared<EquipVO>& item) = 0;
};

/// The window system as the floors below see it: `Socket<Hud>::Plug(Make<GameHud>())`.
class GameHud final : public Hud {
public:
    Ref<Node> ShowWindow(const std::string& name, bool isTop, WindowShowType showType) override;
    void ShowLoading(bool isShow, const std::string& msg) override;
    Ref<Node> AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) override;
    void ShowTip(const std::string& msg) override;
    void ShowItemTip(const Shared<EquipVO>& item) override;
};

}  // namespace nightreap
