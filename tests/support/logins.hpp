#pragma once

#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace support {

/// Counts the logins answered from its making on: one comes when the local day turns.
struct Logins {
    Logins() {
        nightreap::NetManager::Instance().OnReceiveServerData.Add(
            [this](int cmd, const engine::Shared<nightreap::BaseCommand>&) {
                if (cmd == nightreap::NetWorkCMD::LOGIN) ++count;
            });
    }

    int count = 0;
};

}  // namespace support
