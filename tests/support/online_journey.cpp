#include "support/online_journey.hpp"

#include <httplib.h>

#include "engine/core/time.hpp"
#include "engine/io/settings.hpp"
#include "game/data/local_data_manager.hpp"

namespace support {

OnlineJourney::OnlineJourney() {
    // Read while the game waits for the reply, when the simulated clock stands still.
    server_.emplace(0, std::bind_front(&OnlineJourney::Watch, this), [] { return engine::WallClock::UnixSeconds(); });
    engine::settings::SetString(nightreap::LocalDataManager::HOME_URL, server_->Address());
    engine::settings::Save();
}

void OnlineJourney::Watch(const server::Request& request, Json& reply) {
    const std::lock_guard lock(mutex_);
    const int cmd = request.Int("cmd");
    requests_[cmd].push_back(request);
    const ReplyEdit& edit = edits_[cmd];
    if (!edit) return;
    // Parts of a reply are shared with the server's own state.
    reply = reply.Clone();
    edit(reply);
}

void OnlineJourney::EditReplies(int cmd, ReplyEdit edit) {
    const std::lock_guard lock(mutex_);
    edits_[cmd] = std::move(edit);
}

std::vector<server::Request> OnlineJourney::Requests(int cmd) const {
    const std::lock_guard lock(mutex_);
    return requests_.contains(cmd) ? requests_.at(cmd) : std::vector<server::Request>();
}

engine::Json OnlineJourney::AskAs(const std::string& name, int cmd,
                                  const std::map<std::string, std::string>& fields) const {
    // Else the two would reach the stand-in in whatever order the threads run.
    AwaitReplies();
    httplib::Params form(fields.begin(), fields.end());
    form.emplace("session_id", name);
    form.emplace("pi", Json::Object({{"nickname", name}, {"randnum", 0}}).Write());
    std::string address = server_.value().Address();
    address.pop_back();
    const httplib::Result result = httplib::Client(address).Post(fmt::format("/?cmd={}", cmd), form);
    if (!result) throw engine::Error("The stand-in did not answer command {}", cmd);
    return Json::Parse(result->body);
}

}  // namespace support
