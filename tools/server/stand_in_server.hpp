#pragma once

#include <memory>
#include <string>

namespace server {

/// A stand-in for the remote game server, on the loopback interface and with its state in memory. It answers on
/// threads of its own for as long as it lives.
class StandInServer {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit StandInServer(int port = 0);
    ~StandInServer();

    /// What the game's setting "home_url" must say to reach it.
    std::string Address() const;

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

}  // namespace server
