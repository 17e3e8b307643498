#pragma once

#include "engine/ui/touch/listener.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

/// The click handler of a button that pays or gives, as a purchase or a revive. It takes no tap until the player can
/// see what the last paying request did (`NetManager::IsPaying`): a server can take seconds to answer, a local one a
/// frame, and one press must cost one price however fast the taps come.
ui::ClickHandler PayingTap(ui::ClickHandler handler);

/// Sends a paying request for a tap that came another way, as from a row that tells of its button, unless the player
/// has yet to see what the last one did. Whether it was sent.
bool SendPaying(uint16_t cmd, Shared<BaseCommand> data = {});

/// A paying tap whose request goes out later, once an advert or an animation that the tap started is over. From
/// `Start` until `Send` or `End` it holds paying taps as its request would, and what `Send` sends is the tap's own, so
/// that the settle follows its reply: the player sees the prize before the button takes another tap.
class LaterPaying {
public:
    /// Holds paying taps from now on; called by the tap's handler.
    void Start() { hold_ = NetManager::Instance().HoldPaying(); }
    /// Runs what sends the tap's requests, which hold paying taps from here, and lets go.
    void Send(const Handler<>& sends);
    /// Lets go without sending, as for an advert that failed or was closed unwatched.
    void End() { hold_ = nullptr; }

private:
    Shared<PayingHold> hold_;
};

}  // namespace nightreap
