/*
 * Keeps a second paying tap from going out before the first has settled. The request id is taken
 * before anything is sent, so that SettleAfter covers what follows it.
 */
#include "hud/core/habits/paying.hpp"

namespace nightreap {

ui::ClickHandler PayingTap(ui::ClickHandler handler) {
    return [handler = std::move(handler)](Ref<Node> button) {
        NetManager& net = NetManager::Instance();
        if (net.IsPaying()) return;
        const RequestId from = net.NextRequest();
        handler(button);
        net.SettleAfter(from);
    };
}

bool SendPaying(uint16_t cmd, Shared<BaseCommand> data) {
    NetManager& net = NetManager::Instance();
    if (net.IsPaying()) return false;
    const RequestId from = net.NextRequest();
    // A request that was not sent leaves nothing to settle.
    if (!net.SendData(cmd, std::move(data))) return false;
    net.SettleAfter(from);
    return true;
}

void LaterPaying::Send(const Handler<>& sends) {
    NetManager& net = NetManager::Instance();
    const RequestId from = net.NextRequest();
    sends();
    net.SettleAfter(from);
    // The hold is dropped last, so there is no gap before SettleAfter has taken over.
    End();
}

}  // namespace nightreap
