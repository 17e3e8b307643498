/*
 * Turns file failures into text keys and hands the waiting notices to the game. Notices collect in
 * one list until `TakeAll` empties it.
 */
#include "framework/log/player_notices.hpp"

#include <algorithm>

#include "engine/io/settings.hpp"

namespace Loomkit {

std::string TextKeyByKind(std::string_view prefix, engine::FileError::Kind kind) {
    using Kind = engine::FileError::Kind;
    const std::string_view suffix = kind == Kind::DiskFull ? "_DISK_FULL" : kind == Kind::ReadOnly ? "_READ_ONLY" : "";
    return std::string(prefix).append(suffix);
}

// These two kinds are tested first, because `TextKeyByKind` would give them the bare prefix.
std::string SaveFailureTextKey(std::string_view prefix, engine::FileError::Kind kind) {
    if (kind == engine::FileError::Kind::NoPermission) return std::string(prefix).append("_NO_PERMISSION");
    if (kind == engine::FileError::Kind::StickyFolder) return std::string(prefix).append("_STICKY");
    return TextKeyByKind(prefix, kind);
}

// A failed settings save is added before the list is taken, so it comes last in the same batch.
// The exchange leaves an empty list, so a notice is handed out once.
std::vector<PlayerNotice> PlayerNotices::TakeAll() {
    if (const std::optional<engine::FileError> failure = engine::settings::TakeSaveFailure()) {
        Tell({SaveFailureTextKey("SETTINGS_NOT_SAVED", failure->kind), failure->path, failure->Cause()});
    }
    return std::exchange(waiting_, {});
}

// Looks only at notices still waiting, so ask before `TakeAll`; an empty list gives false.
bool PlayerNotices::ClosesGame() const { return std::ranges::any_of(waiting_, &PlayerNotice::closesGame); }

}  // namespace Loomkit
