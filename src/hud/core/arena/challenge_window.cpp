/*
 * Shows the challenge ranking, the player's own record and the runs left, and enters a run once
 * the server agrees. OnStart asks for the data, TakeInfo stores the reply in ChallengeManager and
 * starts the countdown, and ShowInfo draws everything from that shared state. The countdown calls
 * ChallengeNumRestoreTime, which asks for the same data again when the time is up, so the reply
 * starts the cycle anew.
 */
#include "hud/core/arena/challenge_window.hpp"

#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kChallengeMapId = 602;

const PlayerChallengeInfoVO& ChallengeStanding() { return *ChallengeManager::Instance().playerChallengeInfoVO; }

void AskForRun() { BaseWindow::SendDataToServer(NetWorkCMD::CHALLENGE_ENTER); }

}  // namespace

REGISTER_COMPONENT(ChallengeWindow);

void ChallengeWindow::Initialize() {
    SetCaptions(Host().At("Anchor_Content"), {{"left/Sprite/Label", "LABLE_45"},
                                              {"left/Label", "LABLE_46"},
                                              {"left/bg/Label_1", "LABLE_47"},
                                              {"left/bg/Label_2", "LABLE_48"},
                                              {"left/bg/Label_3", "LABLE_49"},
                                              {"right/btnViewAward/Label", "LABLE_50"},
                                              {"right/btnRule/Label", "LABLE_51"},
                                              {"right/btnChallenge/Label", "LABLE_52"},
                                              {"right/Sprite/Label", "LABLE_53"}});
    ui::OnClick(btnViewAward, &OnViewAward);
    // The tap only sends the request. The scene changes in EnterRun, when the reply to
    // CHALLENGE_ENTER arrives.
    ui::OnClick(btnStart, PayingTap(&AskForRun));
}

void ChallengeWindow::OnStart() {
    // Both handlers are in place before the request goes out, so its reply cannot arrive unheard.
    OnReply(NetWorkCMD::CHALLENGE_GET_RANKINO, &ChallengeWindow::TakeInfo);
    OnReply(NetWorkCMD::CHALLENGE_ENTER, &ChallengeWindow::EnterRun);
    SendDataToServer(NetWorkCMD::CHALLENGE_GET_RANKINO);
    BaseWindow::OnStart();
}

void ChallengeWindow::TakeInfo(const SCMD59001& reply) {
    ChallengeManager::Instance().UpdateChallengeInfo(reply);
    // The timer starts before ShowInfo because that reads it through ChallengeNumRestoreTime. A
    // countdown that had already run out would otherwise still count as over there and send
    // another request.
    if (ChallengeStanding().last_time > 0) challengeNumTimer.Start(ChallengeStanding().last_time);
    ShowInfo();
}

void ChallengeWindow::ShowInfo() {
    const auto& ranking = ChallengeManager::Instance().challengeRankList;
    int place = 0;
    // The place shown is the entry's position in the list, counted from 1, so the ranking must
    // already be sorted.
    const auto fill = [&](Node& row, const Shared<ChallengeRankVO>& entry) {
        ShowPlace(row, ++place);
        ShowRankedPlayer(row, {entry->player_id, entry->nickname, entry->sex, entry->level, entry->isVip});
        // A wave below 1 is shown as 1, so an entry with wave 0 reads the same as one with wave 1.
        ui::SetText(row, "labWave", TextOf("WAVE_NUM", {{"#", std::max(entry->wave, 1)}}));
    };
    RebuildRows(listContent, "ChallengeRankItem", ranking, fill, &OnShowUserInfo);
    ui::Show(labEmpty, ranking.empty());

    const PlayerChallengeInfoVO& me = ChallengeStanding();
    // The last pair turns a backslash followed by an n, as written in the text, into a real line
    // break.
    labChallengeInfo->SetText(
        TextOf("WAVE_NUM1", {{"#1", me.wave}, {"#2", me.score}, {"#3", me.sum_times}, {"#4", me.rank}, {"\\n", "\n"}}));
    ChallengeNumRestoreTime();
}

void ChallengeWindow::ChallengeNumRestoreTime() {
    const PlayerChallengeInfoVO& me = ChallengeStanding();
    std::string runs = fmt::format("{}/{}", me.left_times, me.total_times);
    // With 3 of 5 runs left the text is "3/5" followed by the countdown in brackets. With 5 of 5
    // it is "5/5" alone, and no refresh is requested.
    if (me.left_times < me.total_times) {
        runs += fmt::format("  ({})", challengeNumTimer.Text());
        // The check on `last_time` keeps a reply without a waiting time from causing a new request
        // at once, which would repeat with every such reply.
        if (challengeNumTimer.IsOver() && me.last_time > 0) SendDataToServer(NetWorkCMD::CHALLENGE_GET_RANKINO);
    }
    labChallengeTime->SetText(TextOf("LABEL1", {{"#", runs}}));
}

void ChallengeWindow::EnterRun() { SceneManager::Instance().RequestEnterScence(0, kChallengeMapId); }

void ChallengeWindow::OnViewAward() { ShowWindow("ChallengeAwardWindow"); }

void ChallengeWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listContent", listContent);
    field("labEmpty", labEmpty);
    field("labChallengeInfo", labChallengeInfo);
    field("labChallengeTime", labChallengeTime);
    field("btnViewAward", btnViewAward);
    field("btnStart", btnStart);
}

}  // namespace nightreap
