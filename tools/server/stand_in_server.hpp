#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/world.hpp"

namespace server {

/// A stand-in for the remote game server, on the loopback interface and with its state in memory. It answers on
/// threads of its own for as long as it lives.
class StandInServer {
public:
    /// Sees each request with its reply, on the server's thread, and may change the reply before it goes out.
    using Watcher = std::function<void(const Request&, Json& reply)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit StandInServer(int port = 0, Watcher watcher = {});
    ~StandInServer();

    /// What the game's setting "home_url" must say to reach it.
    std::string Address() const;

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

}  // namespace server
