/*
 * Lets a test see how a client copes with a peer that hangs up instead of answering. One thread
 * serves the connections in turn until the destructor stops it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace support {

/// A loopback server that takes each connection, reads what it is sent, and closes it without a word.
class ClosingServer {
public:
    ClosingServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        // Port 0 lets the system choose a free port, which `getsockname` then writes back into
        // `address`.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("The closing server cannot listen");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this] { Serve(); });
    }

    ~ClosingServer() {
        // The shutdown makes the blocked `accept` fail, which ends `Serve`. The descriptor is
        // closed only after the join, as the thread uses it until then.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() const {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection)) {
            char bytes[4096];
            [[maybe_unused]] const ssize_t read = recv(connection, bytes, sizeof bytes, 0);
        }
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace support
