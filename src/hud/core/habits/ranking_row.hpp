#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

// The look that the rows of the arena, challenge and fight rankings share.
namespace nightreap {

/// Who a ranking row is about.
struct RankedPlayer {
    int playerId = 0;
    std::string nickname;
    int sex = 0;
    int level = 0;
    bool isVip = false;
};

/// The sprite of a player's face.
const char* AvatarSprite(int sex);
/// Shows a medal on "buttons/ranknum" for the first three places, and later ones on "buttons/labRanknum".
void ShowPlace(ui::AnyNode row, int place);
/// Fills "avatar", "labName", "labLevel" and "spVip", and names the row after the player's id (see `IdInName`).
void ShowRankedPlayer(ui::AnyNode row, const RankedPlayer& player);
/// The same, with the score on "labJingJi".
void ShowScoredPlayer(ui::AnyNode row, const FriendVO& player);
/// Opens the profile of the player that a row is named after.
void OnShowUserInfo(Ref<Node> row);

}  // namespace nightreap
