/*
 * Plays the accounts Ash and Birch in turn through one client against a local server, and checks
 * both the replies and the client's managers that they fill. Become switches accounts, Ask sends a
 * command and gives its typed reply, and Find turns a name into the id that later commands need.
 * The server learns of an account from its requests, so Ash sends one before Birch searches for
 * him. The last test needs no server and passes its own clock times to the count of tries.
 */
#include "server/stand_in_server.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "game/data/state/arena_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/chat/chat_manager.hpp"
#include "net/command_table.hpp"
#include "net/commands/arena_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/net_manager.hpp"
#include "server/world.hpp"
#include "support/running_game.hpp"
#include "support/sample_sections.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

using namespace NetWorkCMD;
using engine::Json;
using support::SampleValue;
using support::With;
using testing::ElementsAre;

// No test plays this id, so it stands for an opponent that the server has of its own.
constexpr int kResident = 1002;
constexpr int kGun = 40100;

/// The real client against the stand-in, so that the client's reader judges every reply.
struct StandIn : testing::Test {
    StandIn() {
        support::LoadShippedTables();
        game.StartGame();
        NetManager::Instance().HTTP_CMD_URL = server.Address();
        Become("Ash");
    }

    // Runs after each test of the fixture, while the game member still exists, so a window left
    // open by any reply fails that test.
    ~StandIn() override { EXPECT_THAT(game.hud->windows, ElementsAre()) << "a reply could not be read"; }

    // Changes only the account key and the locally stored player. The managers are not reset here,
    // so they can still hold what the previous account received; tests that compare accounts read
    // the reply itself.
    void Become(const std::string& name) {
        RoleManager::Instance().AccountInfo->accountkey = name;
        game.local->playerInfo = With(support::SamplePlayer(150), {{"nickname", name}}).Write();
        game.local->playerAtt = support::SampleAttributes(150).Write();
        // More than fits a small form.
        game.local->equipInfo =
            Json::Array(std::vector(12, With(support::SampleGoods(7), {{"goods_id", kGun}}))).Write();
    }

    // Reply must be the type that belongs to cmd. Callers use the result at once, so commands that
    // are expected to be refused go through game.Ask and are tested for null.
    template <class Reply>
    Shared<Reply> Ask(uint16_t cmd, Shared<BaseCommand> request = {}) {
        return game.Ask(cmd, std::move(request)).As<Reply>();
    }

    // Takes the first hit, and throws from at(0) if there is none.
    int Find(const std::string& name) {
        return Ask<SCMD15600>(SEARCH_USER_FRIDND, Make<CCMD15601>(name))->userList.at(0)->player_id;
    }

    /// Birch asks Ash to be friends, and Ash's poll brings it. Gives Birch's id.
    int BirchAsksAsh() {
        // Ash sends something before the switch, or the server would have no Ash for Birch to
        // find.
        game.Ask(GET_FIGHT_RANK);
        Become("Birch");
        game.Ask(APPLY_ADD_FRIDND, Make<CCMD15602>(Find("Ash")));
        Become("Ash");
        const int birch = Find("Birch");
        game.Ask(GET_NOTICE_MESSAGE);
        return birch;
    }

    // Declared before the game so that it is listening first and, as members are destroyed in
    // reverse, is still there while the game shuts down.
    server::StandInServer server;
    support::RunningGame game;
    FriendManager& friends = FriendManager::Instance();
};

TEST_F(StandIn, KnowsEveryNetworkOnlyCommand) {
    // The commands go out without a request body, so this shows only that each is known, not that
    // its answer is right.
    for (const CommandInfo& command : AllCommands()) {
        if (command.route == Route::NetworkOnly) game.Ask(command.number);
    }
    EXPECT_THAT(game.hud->tips, testing::Each(testing::Not(testing::HasSubstr("does not answer"))));
    // The first 17 characters are the scheme, host and colon; stoi reads the port from there and
    // stops at the first character that is no digit.
    EXPECT_THROW(server::StandInServer(std::stoi(server.Address().substr(17))), Error) << "the port is taken";
}

TEST_F(StandIn, ShowsOneClientToAnotherUnmasked) {
    game.Ask(GET_FIGHT_RANK);
    Become("Birch");
    // Lower case on purpose: the search has to find Ash whatever the case.
    const int id = Find("ash");
    const auto profile = Ask<SCMD15606>(GET_USER_INFO, Make<CCMD15606>(id))->userInfo;
    // Both accounts carry the same sample figures, so only the id and the name prove whose profile
    // came back.
    EXPECT_EQ(std::tuple(profile->id, profile->name, profile->gunBodyId), std::tuple(id, "Ash", kGun));
    EXPECT_EQ(profile->level, SampleValue("level"));
    EXPECT_EQ(profile->attributeVo->attack, SampleValue("attack"));
    EXPECT_EQ(profile->goodsList.at(0)->attack, SampleValue("attack"));
    EXPECT_EQ(profile->goodsList.at(0)->holes, "");
    EXPECT_TRUE(friends.friendList.empty()) << "search hits are no friends";
}

TEST_F(StandIn, CarriesChatAndDrawnItems) {
    auto& chat = ChatManager::Instance();
    chat.OnReciveChatMessageDelegateEvent.Add([] {});
    chat.SendMessage("Hello & good night", MessageType::PUBLIC);
    chat.SendBetNotice("Lucky", With(support::SampleGoods(7), {{"id", 5}, {"goods_id", kGun}}).Write());
    game.Settle();
    // The poll passes the last id seen and brings one message, yet the list ends up with two, so
    // the other had already arrived.
    EXPECT_EQ(Ask<SCMD15500>(GET_NOTICE_MESSAGE, Make<CCMD15500>(1, chat.lastMessageId))->messageList.size(), 1u);

    ASSERT_EQ(chat.messageList.size(), 2u);
    EXPECT_EQ(std::tie(chat.messageList[0]->nickname, chat.messageList[0]->content),
              std::tuple("Ash", "Hello & good night"));
    // The notice carries the item as goods_id|id, and that id is enough to look the item up below.
    EXPECT_EQ(std::tie(chat.messageList[1]->type, chat.messageList[1]->goodsinfo), std::tuple(0, "40100|5"));
    EXPECT_EQ(Ask<SCMD30002>(VIEW_GOODS_INFO, Make<CCMD30002>(5))->goodsInfo->hp, SampleValue("hp"));
}

TEST_F(StandIn, FriendsApplyAcceptGiveAndPart) {
    const int birch = BirchAsksAsh();
    EXPECT_EQ(friends.applyList.At(birch)->state, 0);
    // With 0 for the id no player is named, yet Birch's application moves from state 0 to 3. It
    // stays listed, so it can still be accepted by the next command.
    game.Ask(HANLD_FRIDND_APPLY, Make<CCMD15603>(0, 0));
    EXPECT_EQ(friends.applyList.At(birch)->state, 3);
    game.Ask(HANLD_FRIDND_APPLY, Make<CCMD15603>(1, birch));
    EXPECT_FALSE(friends.applyList.Contains(birch));
    EXPECT_THAT(friends.friendList.Keys(), ElementsAre(birch));

    const auto chosen = Ask<SCMD15600>(GET_FIGHT_FRIEND)->userList;
    EXPECT_EQ(Ask<SCMD30015>(GET_FIGHT_FRIEND_DETAIL, Make<CCMD30015>(chosen))->playerList.at(0)->name, "Birch");
    EXPECT_EQ(Ask<SCMD30018>(GET_FIGHT_RANK)->ffriendList.size(), 2u);

    // The gift goes out before the parting, while the two are still friends.
    game.Ask(GIVE_FRIDND_LOVE, Make<CCMD15605>(birch));
    game.Ask(DELETE_FRIDND, Make<CCMD15604>(birch));
    EXPECT_TRUE(friends.friendList.empty());
    Become("Birch");
    game.Ask(GET_NOTICE_MESSAGE);
    // A second poll must add nothing: Birch ends with one mail, not two.
    game.Ask(GET_NOTICE_MESSAGE);
    EXPECT_EQ(MailManager::Instance().mailList.size(), 1u);
}

TEST_F(StandIn, AskingOneWhoHasAskedAcceptsTheirApplication) {
    constexpr int kApplicant = 1001;
    const int birch = BirchAsksAsh();
    // The application from 1001 is there without anyone in the test having sent it.
    ASSERT_THAT(friends.applyList.Keys(), ElementsAre(kApplicant, birch));
    for (const int id : {birch, kApplicant}) game.Ask(APPLY_ADD_FRIDND, Make<CCMD15602>(id));
    EXPECT_THAT(friends.applyList.Keys(), ElementsAre());
    EXPECT_THAT(friends.friendList.Keys(), testing::UnorderedElementsAre(kApplicant, birch));

    Become("Birch");
    const int ash = Find("Ash");
    const auto lists = Ask<SCMD15600>(GET_FRIDND_LIST);
    const auto ids = [](const std::vector<Shared<FriendVO>>& players) {
        std::vector<int> ids;
        for (const Shared<FriendVO>& player : players) ids.push_back(player->player_id);
        return ids;
    };
    // Ash's acceptance of 1001 concerns Ash alone, so Birch's own application from 1001 is still
    // waiting.
    EXPECT_THAT(ids(lists->friendApplyList), ElementsAre(kApplicant));
    EXPECT_THAT(ids(lists->friendList), ElementsAre(ash));
}

TEST_F(StandIn, AnArenaFightCostsATryAndIsPaidOnce) {
    const auto lists = Ask<SCMD49003>(ARENA_GET_RANKINO);
    EXPECT_GT(lists->fightTime, 0);
    EXPECT_EQ(ArenaManager::Instance().challenge_num, 10);

    const auto fight = Ask<SCMD49002>(ARENA_CHALLENGE_USER, Make<CCMD49002>(kResident));
    // The try is charged when the fight begins, before any result is reported.
    EXPECT_EQ(ArenaManager::Instance().challenge_num, 9);
    EXPECT_TRUE(GoodsListManage::Instance().getBasicGood(fight->userInfo->gunBodyId));
    EXPECT_NE(fight->userInfo->buttstockId, 0);

    // A report is the fight's id and its outcome, 1 for a win and 2 for a loss.
    const auto report = Make<CCMD49004>(fmt::format("{}|1", fight->arena_id));
    const auto result = Ask<SCMD49004>(ARENA_SUBMIT_RESULT, report);
    EXPECT_EQ(result->arena_score, lists->arena_score + result->getScore);
    EXPECT_GT(result->honour, 0);
    // The same report again gets no reply, so one fight cannot be paid twice.
    EXPECT_FALSE(game.Ask(ARENA_SUBMIT_RESULT, report));
}

TEST_F(StandIn, BothFightersKeepAnArenaFightInTheirRecords) {
    // A non-zero fid names an earlier fight that this one is meant to avenge.
    const auto fight = [&](int opponent, int won, int fid = 0) {
        const auto begun = Ask<SCMD49002>(ARENA_CHALLENGE_USER, Make<CCMD49002>(opponent, fid));
        game.Ask(ARENA_SUBMIT_RESULT, Make<CCMD49004>(fmt::format("{}|{}", begun->arena_id, won)));
        return begun->arena_id;
    };
    // Gives opponent, fight id and outcome, oldest first. Outcomes are numbered differently from
    // reports: 0 is won, 1 is lost and 2 is lost but since avenged.
    const auto record = [&] {
        std::vector<std::tuple<int, int, int>> fights;
        for (const auto& entry : Ask<SCMD49003>(ARENA_GET_RANKINO)->fightList)
            fights.emplace_back(entry->player_id, entry->id, entry->win);
        return fights;
    };
    game.Ask(ARENA_GET_RANKINO);
    Become("Birch");
    const int ash = Find("Ash");
    const int won = fight(kResident, 1);
    const int lost = fight(ash, 2);
    EXPECT_THAT(record(), ElementsAre(std::tuple(kResident, won, 0), std::tuple(ash, lost, 1)));

    Become("Ash");
    const int birch = Find("Birch");
    // The fight that Birch lost is a win for Ash, under the same id and with Birch as the
    // opponent.
    EXPECT_THAT(record(), ElementsAre(std::tuple(birch, lost, 0)));
    Become("Birch");
    fight(ash, 1, lost);
    // Index 1 is still the lost fight, because the revenge is added after it.
    EXPECT_EQ(std::get<2>(record().at(1)), 2) << "avenged";
}

TEST_F(StandIn, AChallengeRunEntersTheRankingUntilTheTriesRunOut) {
    for (int run = 0; run < 5; ++run) EXPECT_TRUE(game.Ask(CHALLENGE_ENTER));
    EXPECT_FALSE(game.Ask(CHALLENGE_ENTER));
    // The refused sixth entry does not spoil the run: its result is still accepted, with no tries
    // left.
    const auto result = Ask<SCMD59001>(CHALLENGE_SUBMIT, Make<CCMD59003>("20|12|40"));
    EXPECT_GT(result->score, 0);
    EXPECT_EQ(result->challengeRankList.at(0)->nickname, "Ash");
    EXPECT_EQ(result->playerChallengeInfoVO->left_times, 0);
}

TEST_F(StandIn, WhenItRefusesItKeepsItsPort) {
    server.Refuse();
    std::string address = server.Address();
    // The last character is dropped because httplib's client takes a scheme, host and port without
    // a path.
    address.pop_back();
    const httplib::Result result = httplib::Client(address).Post("/?cmd=59004", "", "text/plain");
    // A result is empty when no connection was made, so this must hold before the status is read.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_THROW(server::StandInServer(std::stoi(server.Address().substr(17))), Error) << "the port is taken";
}

// One try returns every 600 seconds, counted from the first one spent. The second does not run its
// own clock from 1100, which would end at 1700, but starts when the first is back: 1000 + 600 =
// 1600, then 2200. When full, the wait is 0.
TEST(StandInTries, ComeBackOneByOne) {
    server::Tries tries(3);
    tries.Spend(1000);
    tries.Spend(1100);
    const auto at = [&](int64_t now) { return std::pair(tries.Left(now), tries.SecondsToNext(now)); };
    EXPECT_EQ(at(1599), std::pair(1, 1));
    EXPECT_EQ(at(1600), std::pair(2, 600));
    EXPECT_EQ(at(2200), std::pair(3, 0));
}

}  // namespace
}  // namespace nightreap
