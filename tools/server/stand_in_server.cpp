/*
 * Serves the world over HTTP on the local machine, answering each POST to "/" with JSON. The
 * constructor binds the port, starts a listener thread and returns once the server runs; the
 * destructor stops it and joins the thread. Requests may arrive on several threads, so a mutex
 * lets one at a time reach the world.
 */
#include "server/stand_in_server.hpp"

#include <httplib.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/core/error.hpp"

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kUnavailable = 503;

/// The library's own form reader stops at 8 KB, which a player's state exceeds.
Request ReadRequest(const httplib::Request& http, const httplib::ContentReader& content, int64_t now) {
    std::string body;
    content([&](const char* bytes, size_t size) {
        body.append(bytes, size);
        return true;
    });
    httplib::Params fields = http.params;
    httplib::detail::parse_query_text(body, fields);
    return {.fields = {fields.begin(), fields.end()}, .time = now};
}

}  // namespace

// Held by pointer so that it stays in place: the handler and the listener thread keep references
// to it.
struct StandInServer::Running {
    httplib::Server http;
    std::thread listener;
    int port = 0;
    // Atomic because Refuse sets it without taking the mutex while handlers read it.
    std::atomic<bool> isRefusing = false;
    std::mutex worldMutex;
    World world;
};

StandInServer::StandInServer(int port, Watcher watcher, Clock clock) : running_(std::make_unique<Running>()) {
    Running& running = *running_;
    // An idle connection that is kept open would hold up the shutdown.
    running.http.set_keep_alive_max_count(1);
    // A body may have up to 1,048,576 bytes.
    running.http.set_payload_max_length(1 << 20);
    // Lets a fixed port be bound again soon after an earlier run, while its old connections are
    // still winding down.
    running.http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (!clock) clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    running.http.Post("/", [&running, watcher, clock](const httplib::Request& http, httplib::Response& response,
                                                      const httplib::ContentReader& content) {
        const Request request = ReadRequest(http, content, clock());
        if (running.isRefusing) {
            response.status = kUnavailable;
            return;
        }
        const std::lock_guard lock(running.worldMutex);
        Json reply = running.world.Answer(request);
        // Called under the lock, so calls to the watcher do not overlap and come in the order in
        // which the world answered.
        if (watcher) watcher(request, reply);
        response.set_content(reply.Write(), "application/json");
    });

    // Binding happens here and not on the thread, so a taken port fails the constructor before any
    // thread exists, and Address knows the port that was picked for 0.
    running.port = port == 0                                ? running.http.bind_to_any_port(kHost)
                   : running.http.bind_to_port(kHost, port) ? port
                                                            : -1;
    if (running.port < 0) throw engine::Error("Cannot listen on port {} of {}", port, kHost);
    running.listener = std::thread([&running] { running.http.listen_after_bind(); });
    // A server that is not running yet would miss its stop.
    while (!running.http.is_running()) std::this_thread::yield();
}

StandInServer::~StandInServer() {
    running_->http.stop();
    // Destroying a thread that has not been joined would end the program.
    running_->listener.join();
}

void StandInServer::Refuse() { running_->isRefusing = true; }

std::string StandInServer::Address() const { return fmt::format("http://{}:{}/", kHost, running_->port); }

}  // namespace server
