#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace support {

/// A real HTTP server on a free loopback port, whose handler answers every GET and POST on the server's threads.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([&server = server_] { server.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() { server_.stop(); }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace support
