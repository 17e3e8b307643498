#include "contest_journey.hpp"
#include "drive/fight.hpp"
#include "engine/core/error.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "localserver/local_manager.hpp"
#include "support/proving_ground.hpp"
#include "tutorial_journey.hpp"

namespace nightreap {
namespace {

/// How the way on is refused once.
enum class Refusal {
    /// The save meets a damaged table, which the game names in a box.
    DamagedTable,
    /// The entry is granted to a map that the city lacks.
    UnknownMap,
};

/// Stands before the local server, counts the scene entries asked of it, and refuses the next one as it is told.
struct EntryGate final : LocalServer {
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override {
        if (cmd != NetWorkCMD::ENTER_SCENE) return save.HandleCMD(cmd, data);
        ++entries;
        const std::optional<Refusal> now = std::exchange(refusal, std::nullopt);
        if (now == Refusal::DamagedTable) throw engine::DamagedFile(kTable, std::string(kTable) + " is damaged");
        std::string reply = save.HandleCMD(cmd, data);
        if (now != Refusal::UnknownMap) return reply;
        engine::Json json = engine::Json::Parse(reply);
        json.Set("sceneid", kUnknownMap);
        return json.Write();
    }
    std::string GetPlayerInfo() override { return save.GetPlayerInfo(); }
    std::string GetPlayerEquipInfo() override { return save.GetPlayerEquipInfo(); }
    std::string GetPlayerAtt() override { return save.GetPlayerAtt(); }
    void MakeLocalMail(MailVO& mail) override { save.MakeLocalMail(mail); }

    static constexpr const char* kTable = "DB/player.db";
    static constexpr int kUnknownMap = 4242;
    LocalManager& save = LocalManager::Instance();
    std::optional<Refusal> refusal;
    int entries = 0;
};

class FightEnds : public ContestJourney {
public:
    // Each comes to the way on from one kind of fight's end.

    void WinMap101() { WinMap(101); }
    /// The first city's boss.
    void WinMap104() { WinMap(104); }

    void InAMapFight() { EnterMap(101); }

    void DieOnTheProvingGround() {
        GoHomeStrong();
        support::EnterProvingGround(*this);
        support::Strike(support::ThePlayer(), 999'999);
        Await("ReLifePanel/CancleBtn", 5);
    }

    void WinInTheArena() {
        EnterTheArena(kCinder);
        const Finger trigger(PointOn("Joystick/joystickAttack"));
        Await("ArenaResultWindow/btnOK", 90);
    }

    void LoseInTheArena() {
        EnterTheArena(kWren);
        Die();
        Await("ArenaResultWindow/btnOK", 10);
    }

    void InTheArenaWithItsResultToBeLost() {
        EnterTheArena(kWren);
        LoseTheResult(NetWorkCMD::ARENA_SUBMIT_RESULT);
    }

    void EndARun() {
        StartARun();
        PauseAndLeave();
        Await("ChallengeResultWindow/btnOK", 10);
    }

    void InARunWithItsResultToBeLost() {
        StartARun();
        LoseTheResult(NetWorkCMD::CHALLENGE_SUBMIT);
    }

    /// A new player taps through the tutorial up to its last step, after the Butcher's entrance.
    void ReachTheTutorialsEnd() {
        support::StageSave({.guide = support::StagedSave::Guide::NotBegun});
        Start();
        Await("StartWindow");
        Tap("satrtGameBtn");
        BringOnTheButcher(*this);
        ASSERT_TRUE(WaitUntil([&] { return NewStepManager::Instance().CurStep == "4"; }, 10));
        Wait(1);
    }

    // What asks for a scene where a tap on the way does not.

    void PauseAndLeave() {
        Tap("ControlPanelWindow/btnFuBen");
        Tap("ExitWindow/btnExit");
    }

    void Die() { support::Strike(*CurrentScene()->Player, 999'999); }

protected:
    /// Residents of the stand-in: the weakest and one of middling strength.
    static constexpr int kCinder = 1005, kWren = 1004;

    void GoHomeStrong() {
        support::StageSave({.level = 40,
                            .energy = 999,
                            .items = {{.goodsId = 40100, .star = 5, .equipped = true}},
                            .clearedUpTo = support::StagedSave::kEveryMap});
        GoHome();
    }

    void EnterMap(int map) {
        GoHomeStrong();
        Visit("ditu01");
        Tap("WorldMap/city1");
        Tap(fmt::format("content/{}", map));
        Tap("MapInfo/btnStart");
        Tap("Other/btnStart");
        AwaitFight("ControlPanelWindow");
    }

    /// Fights that map of the first city to its result.
    void WinMap(int map) {
        EnterMap(map);
        ASSERT_TRUE(drive::Fight(*this, 300, [&] { return IsShown("FightOverPanel/buttons"); }));
    }

    void StartARun() {
        OpenFromHub("btnUChallenge");
        Tap("ChallengeWindow/btnChallenge");
        AwaitFight("ControlPanelWindow");
        Wait(2);
    }

    /// The game server refuses the next result of that command.
    void LoseTheResult(int cmd) {
        EditReplies(cmd, [once = std::make_shared<bool>(true)](Json& reply) {
            if (std::exchange(*once, false)) reply.Set("error", "Too late");
        });
    }

    /// Against that resident of the stand-in, until the countdown has ended.
    void EnterTheArena(int opponent) {
        OpenFromHub("btnArena");
        Await("ArenaWindow/ListContent/avatar");
        Tap(fmt::format("ListContent/{}/btnViewInfo", opponent));
        AwaitFight("ArenaPanelWindow");
        AwaitGone("ArenaPanelWindow/labTimer");
    }
};

TEST_F(FightEnds, AWayOnThatIsRefusedOnceComesBackAndItsNextTapLeadsOn) {
    const struct {
        const char* name;
        void (FightEnds::*reach)();
        /// What asks for the scene; by default a tap on the way.
        void (FightEnds::*ask)();
        Refusal refusal;
        /// What comes back.
        const char* way;
        /// What leads on from there; by default a tap on the way.
        void (FightEnds::*leadOn)();
        /// What the way leads to.
        const char* then;
    } ends[] = {
        {"map-home", &FightEnds::WinMap101, nullptr, Refusal::DamagedTable, "FightOverPanel/btnBack", nullptr,
         "HomeInfoWindow"},
        {"boss-map-again", &FightEnds::WinMap104, nullptr, Refusal::UnknownMap, "FightOverPanel/btnReplay", nullptr,
         "EnterAreaWin"},
        {"defeat", &FightEnds::DieOnTheProvingGround, nullptr, Refusal::DamagedTable, "ReLifePanel/CancleBtn", nullptr,
         "HomeInfoWindow"},
        {"arena-win", &FightEnds::WinInTheArena, nullptr, Refusal::DamagedTable, "ArenaResultWindow/btnOK", nullptr,
         "ArenaWindow/ListContent/avatar"},
        {"arena-loss", &FightEnds::LoseInTheArena, nullptr, Refusal::UnknownMap, "ArenaResultWindow/btnOK", nullptr,
         "ArenaWindow/ListContent/avatar"},
        {"challenge", &FightEnds::EndARun, nullptr, Refusal::DamagedTable, "ChallengeResultWindow/btnOK", nullptr,
         "ChallengeWindow/ListContent/avatar"},
        {"tutorial", &FightEnds::ReachTheTutorialsEnd, nullptr, Refusal::DamagedTable, "NewStepWindow", nullptr,
         "HomeInfoWindow"},
        {"pause-exit", &FightEnds::InAMapFight, &FightEnds::PauseAndLeave, Refusal::DamagedTable, "ExitWindow/btnExit",
         nullptr, "HomeInfoWindow"},
        // A lost result goes home by itself.
        {"arena-result-lost", &FightEnds::InTheArenaWithItsResultToBeLost, &FightEnds::Die, Refusal::DamagedTable,
         "ControlPanelWindow/btnFuBen", &FightEnds::PauseAndLeave, "ArenaWindow/ListContent/avatar"},
        {"challenge-result-lost", &FightEnds::InARunWithItsResultToBeLost, &FightEnds::PauseAndLeave,
         Refusal::UnknownMap, "ControlPanelWindow/btnFuBen", &FightEnds::PauseAndLeave,
         "ChallengeWindow/ListContent/avatar"},
    };
    ExpectError(EntryGate::kTable);
    ExpectError(fmt::format("has no map {}", EntryGate::kUnknownMap));
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        (this->*end.reach)();
        const auto gate = Make<EntryGate>();
        Socket<LocalServer>::Plug(gate);
        gate->refusal = end.refusal;

        end.ask ? (this->*end.ask)() : Tap(end.way);
        if (end.refusal == Refusal::DamagedTable) {
            Await("AlertWin/OkBtn");
            Wait(0.5f);
            Snap(fmt::format("{}-box", end.name));
            Tap("AlertWin/OkBtn");
            AwaitGone("AlertWin");
        }
        Await(end.way);
        Wait(1);
        Snap(fmt::format("{}-refused", end.name));
        EXPECT_EQ(gate->entries, 1);
        EXPECT_EQ(engine::Time::Scale() == 0, IsShown("ExitWindow")) << "the pause dialog comes back paused";

        end.leadOn ? (this->*end.leadOn)() : Tap(end.way);
        AwaitFight(end.then);
        EXPECT_EQ(gate->entries, 2);
        Quit();
        // Each begins on a save of its own.
        engine::DeleteFolder(engine::PersistentDataPath() + "/DB");
    }
}

TEST_F(FightEnds, TheResultsTwoWaysTakenTogetherAskForOneScene) {
    WinMap101();
    const auto gate = Make<EntryGate>();
    Socket<LocalServer>::Plug(gate);
    {
        const Finger home(PointOn("FightOverPanel/btnBack"));
        const Finger again(PointOn("FightOverPanel/btnReplay"));
        Frame();
    }
    AwaitFight("HomeInfoWindow");
    EXPECT_EQ(gate->entries, 1);
}

}  // namespace
}  // namespace nightreap
