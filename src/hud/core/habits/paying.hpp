#pragma once

#include "engine/ui/touch/listener.hpp"
#include "net/net_manager.hpp"

namespace nightreap {

/// One way in which a window pays or gives, as a purchase or a revive. While a request that it sent is out, its
/// buttons take no tap: a server can take seconds to answer, and one press must cost one price. The reply, a refusal
/// and a failure free them alike. A member of the window, so that closing it leaves nothing held.
class Paying {
public:
    /// The click handler of one of its buttons: while nothing is out it runs `handler`, and holds what that sends.
    ui::ClickHandler Guard(ui::ClickHandler handler) const;
    /// Sends a request and holds it, unless one is out: for a request sent other than from a guarded tap, as when an
    /// advert has been watched or a row tells of its button.
    void Send(uint16_t cmd, Shared<BaseCommand> data = {}) const;
    bool IsOut() const;

private:
    struct Held {
        RequestId from = 0;
        RequestId to = 0;

        bool IsOut() const { return NetManager::Instance().IsOut(from, to); }
        /// Adds what was sent since `from`.
        void HoldSince(RequestId from);
    };

    Shared<Held> held_ = Make<Held>();
};

}  // namespace nightreap
