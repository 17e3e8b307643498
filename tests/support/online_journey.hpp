#pragma once

#include <mutex>
#include <optional>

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

private:
    void Watch(const server::Request& request, Json& reply);

    mutable std::mutex mutex_;
    std::map<int, ReplyEdit> edits_;
    std::map<int, std::vector<server::Request>> requests_;
    std::optional<server::StandInServer> server_;
};

}  // namespace support
