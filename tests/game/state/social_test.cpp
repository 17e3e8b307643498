/*
 * Feeds server lists into the friend, mail and daily check managers and checks which entries stay
 * and in what order. An update is merged into what is already held, so the same entry can be kept
 * or removed depending on its state and on earlier calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/notice_manager.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

Shared<FriendVO> Player(int id, int level, int state = 0) {
    return Make<FriendVO>(FriendVO{.player_id = id, .level = level, .state = state});
}

TEST(FriendManager, MergesFriendsByLevelAndOnlyFromTheFriendList) {
    auto& friends = FriendManager::Instance();
    // State 1 means gone: it keeps player 5 from being added and later removes player 4, while
    // state 2 stays. Player 1 rises from level 10 to 26 and so moves between 30 and 25.
    friends.UpdateFriendList({Player(1, 10), Player(2, 25), Player(3, 30, 2), Player(4, 40), Player(5, 50, 1)});
    friends.UpdateFriendList({Player(4, 40, 1), Player(1, 26)});
    EXPECT_THAT(friends.friendList.Keys(), ElementsAre(3, 1, 2));

    // The reply's type picks the list: 0 adds to the friends, 3 fills the recommendations, and 1
    // and 2 leave the friends alone.
    for (const int type : {0, 1, 2, 3}) {
        const auto reply = Make<SCMD15600>();
        reply->type = type;
        reply->userList = {Player(10 + type, 1)};
        friends.OnReceiveServerData(NetWorkCMD::SEARCH_USER_FRIDND, reply);
    }
    EXPECT_THAT(friends.friendList.Keys(), ElementsAre(3, 1, 2, 10));
    EXPECT_EQ(friends.recommList.at(0)->player_id, 13);
}

TEST(FriendManager, AnAnswerRemovesOnlyAnApplicationThatIsHeld) {
    auto& friends = FriendManager::Instance();
    friends.UpdateFriendApplyList({Player(1, 1, 0), Player(2, 1, 0), Player(3, 1, 1)});
    EXPECT_TRUE(NoticeManager::Instance().ChecFriendNotice());
    // State 2 removes application 1. State 3 keeps application 2 but changes its record, so no
    // entry with state 0 is left to raise the notice.
    friends.UpdateFriendApplyList({Player(1, 1, 2), Player(2, 1, 3)});
    EXPECT_THAT(friends.applyList.Keys(), ElementsAre(2, 3));
    EXPECT_FALSE(NoticeManager::Instance().ChecFriendNotice());
}

TEST(MailManager, ATakenAwardRemovesOnlyAMailThatIsHeld) {
    auto& notices = NoticeManager::Instance();
    SCMD59002 reply;
    reply.mailList = {Make<MailVO>(MailVO{.id = 2, .type = MailType::FRIEND, .state = MailState::AWARD}),
                      Make<MailVO>(MailVO{.id = 1, .type = MailType::SYSTEM, .state = MailState::NEW})};
    MailManager::Instance().UpdateMailList(reply);
    EXPECT_THAT(MailManager::Instance().mailList.Keys(), ElementsAre(2, 1));
    EXPECT_TRUE(notices.CheckMailNotice());
    EXPECT_TRUE(notices.MAIL_NOTICE2 && !notices.MAIL_NOTICE1);

    // The same reply works differently the second time: mail 2, in state AWARD, was added while
    // unknown and is removed now that it is held.
    MailManager::Instance().UpdateMailList(reply);
    EXPECT_THAT(MailManager::Instance().mailList.Keys(), ElementsAre(1));
}

TEST(DialyCheckManager, OpensItsWindowOnlyOnceARun) {
    auto& checkIn = DialyCheckManager::Instance();
    checkIn.dialyCheckList = {Make<DialyCheckVO>(DialyCheckVO{.status = 2}),
                              Make<DialyCheckVO>(DialyCheckVO{.status = 1})};
    EXPECT_TRUE(checkIn.CheckShowDialyCheckWin());
    // The list has not changed since the first call, so the refusal comes from what the manager
    // remembers.
    EXPECT_FALSE(checkIn.CheckShowDialyCheckWin());
}

}  // namespace
}  // namespace nightreap
