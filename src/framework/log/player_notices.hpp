#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/file_error.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// A failure that costs the player something, to be said in the game's message box.
struct PlayerNotice {
    /// The key of the message in the game's texts, chosen by the failure's kind. In the text "%name%" stands for
    /// `name`, "%folder%" for the folder that holds it and "%reason%" for `reason`.
    std::string textKey;
    std::string name;
    std::string reason;
    /// The game closes once the player has read it, or at once where no box can be shown.
    bool closesGame = false;
    /// Runs once the player has closed its box; a box that the game quit over never counts as read.
    std::function<void()> whenRead;
};

/// The key of a file's failure by its kind: `prefix` followed by "_DISK_FULL" or "_READ_ONLY", or `prefix` alone.
std::string TextKeyByKind(std::string_view prefix, engine::FileError::Kind kind);
/// The same for a file that could not be saved, where a refusal for want of permission has words of its own:
/// "_NO_PERMISSION", and "_STICKY" for another user's file in a sticky folder.
std::string SaveFailureTextKey(std::string_view prefix, engine::FileError::Kind kind);

/// Filled by whoever meets such a failure, and emptied by the game once it can show a box. Main thread only.
class PlayerNotices final : public Singleton<PlayerNotices> {
public:
    void Tell(PlayerNotice notice) { waiting_.push_back(std::move(notice)); }
    /// Those told, and the failures that the engine holds for the player, such as a settings file not written.
    std::vector<PlayerNotice> TakeAll();
    bool ClosesGame() const;

private:
    std::vector<PlayerNotice> waiting_;
};

}  // namespace Loomkit
