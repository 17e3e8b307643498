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
    /// The time in Unix seconds that each request is stamped with, read on the server's thread. The system's by
    /// default; a test gives its simulated one, so that the same game gets the same answers.
    using Clock = std::function<int64_t()>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit StandInServer(int port = 0, Watcher watcher = {}, Clock clock = {});
    ~StandInServer();

    /// What the game's setting "home_url" must say to reach it.
    std::string Address() const;
    /// From now on every request fails with status 503 and changes nothing. The port stays taken, so that no other
    /// server can start answering at this address.
    void Refuse();

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

}  // namespace server
