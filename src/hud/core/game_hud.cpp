/*
 * Passes window, loading and message box requests on to HUDManager and tips to FontTipsManager,
 * keeping no state of its own.
 */
#include "hud/core/game_hud.hpp"

#include "hud/core/floating/flow_font_tips.hpp"
#include "hud/core/hud_manager.hpp"

namespace nightreap {

Ref<Node> GameHud::ShowWindow(const std::string& name, bool isTop, WindowShowType showType) {
    return HUDManager::Instance().ShowWindow(name, isTop, showType);
}

void GameHud::ShowLoading(bool isShow, const std::string& msg) { HUDManager::Instance().ShowLoading(isShow, msg); }

Ref<Node> GameHud::AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent) {
    return HUDManager::Instance().AlertMessageBox(type, msg, std::move(onOKEvent));
}

void GameHud::ShowTip(const std::string& msg) { FontTipsManager::Instance().ShowTip(msg); }

void GameHud::ShowItemTip(const Shared<EquipVO>& item) {
    const Ref<BaseWindow> window = BaseWindow::ShowWindow<BaseWindow>("WeaponTip");
    // ItemTip is no base of BaseWindow, so the cast looks for it in the window's actual class. It
    // gives null for a window that doesn't implement it, and then the item isn't passed on.
    if (auto* tip = dynamic_cast<ItemTip*>(window.Get())) tip->ShowViewOnly(item);
}

}  // namespace nightreap
