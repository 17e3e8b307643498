/*
 * Merges a reply into the stored challenge state field by field. An empty list or a null record
 * counts as not sent, so no reply can empty a list.
 */
#include "game/data/state/challenge_manager.hpp"

namespace nightreap {

void ChallengeManager::UpdateChallengeInfo(const SCMD59001& reply) {
    if (!reply.challengeRankList.empty()) challengeRankList = reply.challengeRankList;
    if (!reply.challengeRankAwardList.empty()) challengeRankAwardList = reply.challengeRankAwardList;
    if (!reply.challengeTaskList.empty()) challengeTaskList = reply.challengeTaskList;
    if (reply.playerChallengeInfoVO) playerChallengeInfoVO = reply.playerChallengeInfoVO;
}

}  // namespace nightreap
