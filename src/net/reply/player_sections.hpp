#pragma once

#include "game/base/records/fwd.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

/// The main player from a "playerinfo" object, whose numbers may be masked.
Shared<PlayerBaseVo> ReadPlayerInfo(const ReplyObject& section);
/// Another player, with goods and skills, from a "userinfo" object.
Shared<PlayerBaseVo> ReadUserInfo(const ReplyObject& section);

GoodsInfo ReadGoods(const ReplyObject& element);
SkillVo ReadSkill(const ReplyObject& element);
/// What every list of players tells of each. The lists differ in the keys of the player's id and score.
FriendVO ReadListedPlayer(const ReplyObject& element, std::string_view idKey,
                          std::string_view scoreKey = "arena_score");
/// The same for the lists that also tell the sex.
FriendVO ReadPortrayedPlayer(const ReplyObject& element, std::string_view idKey,
                             std::string_view scoreKey = "arena_score");

}  // namespace nightreap
