/*
 * Plays the first map twice and compares the runs. The first run goes through a recorder that
 * passes each command to the local server and keeps the replies. The second, in network mode, is
 * fed those replies in their recorded order, so it should show the first run's player and gold
 * while the recorder stays empty.
 */
#include <deque>

#include "contest_journey.hpp"
#include "drive/fight.hpp"
#include "localserver/local_manager.hpp"
#include "net/command_table.hpp"

namespace nightreap {
namespace {

/// Stands before the local server and keeps its replies, by command.
struct ReplyRecorder final : LocalServer {
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override {
        // The reply is stored first and then copied out to the caller, so the game gets exactly
        // the text that is kept.
        return replies[cmd].emplace_back(LocalManager::Instance().HandleCMD(cmd, data));
    }
    std::string GetPlayerInfo() override { return {}; }
    std::string GetPlayerEquipInfo() override { return {}; }
    std::string GetPlayerAtt() override { return {}; }
    void MakeLocalMail(MailVO&) override {}

    std::map<int, std::deque<std::string>> replies;
};

class NetworkModel : public ContestJourney {
protected:
    /// From the title through the first map and home again. Answers with what the local server said meanwhile.
    std::map<int, std::deque<std::string>> PlayTheFirstMap() {
        const auto recorder = Make<ReplyRecorder>();
        Start();
        // Must come before the tap on the start button, so that the commands it sets off are
        // recorded too.
        Socket<LocalServer>::Plug(recorder);
        Await("StartWindow");
        Tap("StartWindow/satrtGameBtn");
        AwaitFight("MainInfoWindow");
        Wait(0.1f);
        Visit("ditu01");
        Play("tap WorldMap/city1\ntap content/101\ntap MapInfo/btnStart\ntap Other/btnStart");
        AwaitFight("ControlPanelWindow");
        Play("fight 300\ntap FightOverPanel/back");
        AwaitFight("MainInfoWindow");
        return recorder->replies;
    }
};

TEST_F(NetworkModel, LoginHomeAndAFightGoOverHttpAlone) {
    support::StageSave({.name = "Remote", .level = 12, .gold = 700});
    const auto recorded = PlayTheFirstMap();
    const int goldAfterTheFight = Me().gold;
    Quit();

    for (const auto& [cmd, replies] : recorded) {
        // Each command owns a queue that shrinks from call to call, but its last reply stays:
        // after A and B, a third request gets B again. An empty recording becomes an empty object.
        EditReplies(cmd, [left = replies](Json& reply) mutable {
            reply = Json::Parse(left.front().empty() ? "{}" : left.front());
            if (left.size() > 1) left.pop_front();
        });
    }
    // The local save now holds someone else, who must not show.
    support::StageSave({.name = "Local", .gold = 1});
    gameModel = GAME_MODEL::NETWORK;
    // A fresh recorder is plugged in here as well, so one command handled locally would leave an
    // entry.
    EXPECT_THAT(PlayTheFirstMap(), testing::IsEmpty());
    EXPECT_EQ(Me().name, "Remote");
    EXPECT_EQ(Me().gold, goldAfterTheFight);
    // Home, the fight, and home again.
    EXPECT_EQ(Requests(NetWorkCMD::ENTER_SCENE).size(), 3);
    const server::Request report = Requests(NetWorkCMD::SUBMIT_FLIGTH_RESULT).at(0);
    EXPECT_EQ(report.Text("c"), CommandInfoOf(NetWorkCMD::SUBMIT_FLIGTH_RESULT).module);
}

}  // namespace
}  // namespace nightreap
