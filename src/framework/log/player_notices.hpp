#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/singleton.hpp"

namespace Loomkit {

/// A failure that costs the player something, to be said in the game's message box.
struct PlayerNotice {
    /// The key of the message in the game's texts, chosen by the failure's kind. In the text "%name%" stands for
    /// `name` and "%reason%" for `reason`.
    std::string textKey;
    std::string name;
    std::string reason;
};

/// Filled by whoever meets such a failure, and emptied by the game once it can show a box. Main thread only.
class PlayerNotices final : public Singleton<PlayerNotices> {
public:
    void Tell(PlayerNotice notice) { waiting_.push_back(std::move(notice)); }
    std::vector<PlayerNotice> TakeAll() { return std::exchange(waiting_, {}); }

private:
    std::vector<PlayerNotice> waiting_;
};

}  // namespace Loomkit
