/*
 * Shows the arena's standing, lists and remaining challenges, and leads into a fight. OnStart
 * registers for the server's replies and asks for the lists; TakeLists stores them and passes on
 * to TakeOpponents, which opens the challenge tab. Two countdowns run beside this, one for
 * refreshing the opponents and one for regaining a challenge. EnterFight stops both, stores the
 * opponent in ArenaManager and requests the arena scene.
 */
#include "hud/core/arena/arena_window.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/arena/arena_standing.hpp"
#include "hud/core/arena/challenge_award_window.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/profile/player_info_ui.hpp"
#include "net/commands/arena_commands.hpp"

namespace nightreap {
namespace {

constexpr int kArenaMapId = 601;
constexpr int kChallengesSlot = 1;

int MostChallenges() { return RoleManager::Instance().roleBaseInfo()->arena_max_num; }

// With a maximum of 5, a count of 3 and time left to wait gives true. A full count, or a wait of
// zero, gives false.
bool IsChallengeComingBack() {
    const ArenaManager& arena = ArenaManager::Instance();
    return arena.challenge_num < MostChallenges() && arena.challenge_time > 0;
}

// With 3 of 5 left this shows "3/5", followed by the suffix.
void ShowChallengesLeft(std::string_view suffix = {}) {
    const ArenaManager& arena = ArenaManager::Instance();
    // Until the server has said, a count would be a guess.
    const std::string shown =
        arena.isChallengeNumKnown ? fmt::format("{}/{}{}", arena.challenge_num, MostChallenges(), suffix) : "";
    HomeScene::Current()->MainInfoSetValue(kChallengesSlot, shown);
}

}  // namespace

REGISTER_COMPONENT(ArenaWindow);

void ArenaWindow::OnAwake() {
    BaseWindow::OnAwake();
    mTitleInfo = {TitleType::None, TitleType::ArenaScore, TitleType::Hounor};
    SetTabCaption(tabsArr.at(ArenaDataType::CHALLENGE_LIST), "ARENNA_LABLE_0");
    SetTabCaption(tabsArr.at(ArenaDataType::RANK_LIST), "ARENNA_LABLE_2");
    SetTabCaption(tabsArr.at(ArenaDataType::FIGHT_LIST), "ARENNA_LABLE_4");
    SetCaption(btnAward->At("Label"), "ARENNA_LABLE_6");
    ui::OnClick(btnAward, {this, &ArenaWindow::OnViewAward});
    InitTab(tabsArr);
}

void ArenaWindow::OnStart() {
    playerInfo = PlayerMsg->Add<PlayerInfoUI>();
    playerInfo->ReFreshData(RoleManager::Instance().roleBaseInfo());
    ui::Show(labEmpty, hasLists_);
    ShowChallengeNum();
    // The listeners are in place before GetArenaRank asks, so that its reply cannot be missed.
    OnReply(NetWorkCMD::ARENA_GET_RANKINO, &ArenaWindow::TakeLists);
    OnReply(NetWorkCMD::ARENA_FREAH_LIST, &ArenaWindow::TakeOpponents);
    OnReply(NetWorkCMD::ARENA_CHALLENGE_NUM, &ArenaWindow::ShowChallengeNum);
    OnReply(NetWorkCMD::ARENA_CHALLENGE_USER, &ArenaWindow::EnterFight);
    ArenaManager::Instance().GetArenaRank();
    freshTime.Set(ArenaManager::Instance().freshTime);
    BaseWindow::OnStart();
}

void ArenaWindow::TakeLists(const SCMD49003& reply) {
    // Set before TakeOpponents draws the tab, since clearList uses it to decide whether the notice
    // for an empty list may show.
    hasLists_ = true;
    rankList = reply.rankList;
    fightList = reply.fightList;
    ArenaManager::Instance().arenaRankAwardList = reply.areanRankAwardList;
    ArenaManager::Instance().fightTime = reply.fightTime;
    ShowChallengeNum();
    TakeOpponents(reply);

    // No honour is passed, so the default of 0 leaves the player's honour as it is.
    SaveArenaStanding(reply.arena_rank, reply.arena_score);
    labScore->SetText(TextOf("ARENA_SCORE") + std::to_string(reply.arena_score));
    labRank->SetText(TextOf("ARENA_RANK") + std::to_string(reply.arena_rank));
}

void ArenaWindow::TakeOpponents(const SCMD49003& reply) {
    challengeList = reply.challengeList;
    // Stored before the tab is drawn, because EnableReFreshButton reads it to choose between the
    // button and the wait.
    ArenaManager::Instance().freshTime = reply.freshTime;
    freshTime.Set(reply.freshTime);
    // With no tab selected, the challenge tab counts as a new choice, and its rows are rebuilt
    // even if it was already open. New opponents therefore bring the player to this tab from
    // either of the others.
    curSelTab = nullptr;
    OnTabClick(tabsArr.at(ArenaDataType::CHALLENGE_LIST));
}

void ArenaWindow::EnterFight(const SCMD49002& reply) {
    // The battle tells its fighters apart by their ids.
    if (!reply.userInfo || reply.userInfo->id == RoleManager::Instance().roleBaseInfo()->id) return;
    // One who comes with no hp would lie dead from the start, and only the time limit could end the fight.
    if (reply.userInfo->hp() <= 0) return AlertMessageTip(TextOf("ARENA_OPPONENT_UNFIT"));
    // Comes after the checks, so that a refused opponent leaves the window listening and its
    // clocks running. From here on no further reply should reach a window that is about to go.
    Release();
    // Stored before the scene is requested, since the fight's result card reads the opponent from
    // here.
    ArenaManager::Instance().OtherPlayerBaseVO = reply.userInfo;
    ArenaManager::Instance().arena_Id = reply.arena_id;
    SceneManager::Instance().RequestEnterScence(0, kArenaMapId);
}

void ArenaWindow::Release() {
    freshTime.Stop();
    challengeNumTimer.Stop();
    StopListening();
}

// While a challenge is coming back, the countdown's ticks write the count together with the time;
// otherwise the bare count is written once. This also handles the reply to ARENA_CHALLENGE_NUM, so
// a new wait starts the clock again.
void ArenaWindow::ShowChallengeNum() {
    if (!IsChallengeComingBack()) return ShowChallengesLeft();
    challengeNumTimer.Start(ArenaManager::Instance().challenge_time);
}

void ArenaWindow::ChallengeNumRestoreTime() {
    // Checked again on each tick, because the count or the wait may have changed since the clock
    // was started.
    if (!IsChallengeComingBack()) {
        challengeNumTimer.Stop();
        return ShowChallengesLeft();
    }
    // The bracketed codes colour the time green and then end the colour.
    ShowChallengesLeft(fmt::format("  [33ff00]{}[-]", challengeNumTimer.Text()));
    // The count is not raised here. The server is asked, and its reply leads back to
    // ShowChallengeNum.
    if (challengeNumTimer.IsOver()) SendDataToServer(NetWorkCMD::ARENA_CHALLENGE_NUM);
}

void ArenaWindow::OnViewAward() {
    ChallengeAwardWindow& awards = *ShowWindow<ChallengeAwardWindow>("ChallengeAwardWindow");
    // Set on the window once ShowWindow has returned it. The ranking is empty if the lists have
    // not come yet.
    awards.type = ChallengeAwardWindow::kArena;
    awards.arenaRanking = rankList;
}

void ArenaWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labScore", labScore);
    field("labRank", labRank);
    field("PlayerMsg", PlayerMsg);
    field("btnAward", btnAward);
    field("tabsArr", tabsArr);
    field("listView", listView);
    field("listContent", listContent);
    field("labEmpty", labEmpty);
}

}  // namespace nightreap
