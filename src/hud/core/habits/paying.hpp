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

}  // namespace nightreap
