/*
 * Fills the named parts of a ranking row from a player's data. The row's name carries the player's
 * id from ShowRankedPlayer to OnShowUserInfo, so renaming a filled row would open the wrong
 * profile.
 */
#include "hud/core/habits/ranking_row.hpp"

#include "engine/ui/shortcuts.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/social_records.hpp"
#include "hud/core/habits/rows.hpp"
#include "hud/home/social/user_info_window.hpp"

namespace nightreap {
namespace {

constexpr int kMedals = 3;
constexpr const char* kMedal = "buttons/ranknum";
constexpr const char* kNumber = "buttons/labRanknum";

}  // namespace

// Any value other than BOY gets the second face.
const char* AvatarSprite(int sex) { return sex == SexType::BOY ? "arenaface01" : "arenaface02"; }

void ShowPlace(ui::AnyNode row, int place) {
    // Places 1 to 3 get the sprites "arenajz01" to "arenajz03"; place 4, and also 0 or less, is
    // written as a number.
    const bool hasMedal = place >= 1 && place <= kMedals;
    ui::ShowAt(row, kMedal, hasMedal);
    ui::ShowAt(row, kNumber, !hasMedal);
    if (hasMedal) {
        ui::SetSprite(row, kMedal, fmt::format("arenajz0{}", place));
    } else {
        ui::SetText(row, kNumber, place);
    }
}

void ShowRankedPlayer(ui::AnyNode row, const RankedPlayer& player) {
    row->name = std::to_string(player.playerId);
    ui::SetSprite(row, "avatar", AvatarSprite(player.sex));
    ui::SetText(row, "labName", player.nickname);
    ui::SetText(row, "labLevel", fmt::format("Lv{}", player.level));
    ui::ShowAt(row, "spVip", player.isVip);
}

void ShowScoredPlayer(ui::AnyNode row, const FriendVO& player) {
    // The values are matched by position, so they must follow the field order of RankedPlayer.
    ShowRankedPlayer(row, {player.player_id, player.nickname, player.sex, player.level, player.isVip()});
    ui::SetText(row, "labJingJi", player.arena_score);
}

void OnShowUserInfo(Ref<Node> row) { UserInfoWindow::Open(IdInName(row)); }

}  // namespace nightreap
