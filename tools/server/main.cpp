/*
 * Starts the server on the chosen port, prints its address and runs until SIGINT or SIGTERM. Wrong
 * arguments end with 2, a failed start with 1 and a stop by signal with 0.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/text/numbers.hpp"
#include "server/stand_in_server.hpp"

namespace {

constexpr int kHighestPort = 65535;

// No arguments mean port 0; an empty result means that the usage should be shown.
std::optional<int> PortOf(int argc, char** argv) {
    if (argc == 1) return 0;
    if (argc != 3 || std::string_view(argv[1]) != "--port") return {};
    const auto port = engine::TryParseInt(argv[2]);
    return port && *port >= 0 && *port <= kHighestPort ? port : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto port = PortOf(argc, argv);
    if (!port) {
        fmt::print(stderr, "Usage: nightreap-server [--port N]\nPort 0, the default, takes a free one.\n");
        return 2;
    }

    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        const server::StandInServer server(*port);
        fmt::print("{}\n", server.Address());
        // Output to a pipe is buffered, so without this a program waiting to read the address
        // would not get it.
        std::fflush(stdout);
        int signal = 0;
        // Once this returns, leaving the block destroys the server, which stops it and joins its
        // thread.
        sigwait(&stops, &signal);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
