#include "hud/core/habits/paying.hpp"

namespace nightreap {

void Paying::Held::HoldSince(RequestId sent) {
    const RequestId next = NetManager::Instance().NextRequest();
    if (sent == next) return;
    if (!IsOut()) from = sent;
    to = next;
}

ui::ClickHandler Paying::Guard(ui::ClickHandler handler) const {
    return [held = held_, handler = std::move(handler)](Ref<Node> button) {
        if (held->IsOut()) return;
        const RequestId sent = NetManager::Instance().NextRequest();
        handler(button);
        held->HoldSince(sent);
    };
}

void Paying::Send(uint16_t cmd, Shared<BaseCommand> data) const {
    if (held_->IsOut()) return;
    NetManager& net = NetManager::Instance();
    const RequestId sent = net.NextRequest();
    net.SendData(cmd, std::move(data));
    held_->HoldSince(sent);
}

bool Paying::IsOut() const { return held_->IsOut(); }

}  // namespace nightreap
