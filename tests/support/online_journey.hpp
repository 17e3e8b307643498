#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/scene/loop.hpp"
#include "server/stand_in_server.hpp"
#include "support/journey.hpp"

namespace support {

/// A journey whose game is pointed at a stand-in server of its own, which lives through restarts of the game.
class OnlineJourney : public Journey {
protected:
    using Json = engine::Json;
    using ReplyEdit = std::function<void(Json& reply)>;

    OnlineJourney();

    /// From now on every request fails, and the address stays the stand-in's.
    void StopServer() { server_->Refuse(); }
    /// Changes each later reply to that command, in place of an earlier edit. It runs on the server's thread.
    void EditReplies(int cmd, ReplyEdit edit);
    /// The requests with that command that have come in, from any client; the oldest first.
    std::vector<server::Request> Requests(int cmd) const;
    /// Sends a command as another client, whose nickname and account key are `name`, and gives the reply.
    Json AskAs(const std::string& name, int cmd, const std::map<std::string, std::string>& fields = {}) const;

    /// A mouse's double click, the second going down 40 ms after the first, before the wait box is up, against a
    /// stand-in that takes half a second over that command: it holds its answer while the game plays on, and gives it
    /// when half a second of the game's time has gone.
    void DoubleClickOnASlowServer(std::string_view path, int cmd) {
        const auto thinking = std::make_shared<std::atomic<bool>>(true);
        EditReplies(cmd, [thinking](Json&) {
            while (*thinking) std::this_thread::yield();
        });
        const engine::Vec2 point = PointOn(path);
        // Not the driver's frames, which wait for every answer.
        const auto play = [](float seconds) {
            for (float played = 0; played < seconds; played += engine::Time::kFixedStep) {
                engine::Loop::RunFrame(engine::Time::kFixedStep);
            }
        };
        for (int click = 0; click < 2; ++click) {
            {
                const Finger finger(point);
                play(0.02f);
            }
            play(0.02f);
        }
        play(0.42f);
        *thinking = false;
        EditReplies(cmd, {});
    }

private:
    void Watch(const server::Request& request, Json& reply);

    mutable std::mutex mutex_;
    std::map<int, ReplyEdit> edits_;
    std::map<int, std::vector<server::Request>> requests_;
    std::optional<server::StandInServer> server_;
};

}  // namespace support
