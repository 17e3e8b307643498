// The ladder's three lists, and the buttons on their rows.
#include "game/data/state/arena_manager.hpp"
#include "hud/core/arena/arena_window.hpp"
#include "hud/core/habits/gilt_button.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/arena_commands.hpp"

namespace nightreap {
namespace {

/// The `win` of a fight that the player lost as the defender.
constexpr int kToAvenge = 1;
// An avenged fight keeps its button, but unlit.
constexpr int kAvenged = 2;

// The button lies at "buttons/btnViewInfo" in its row, so the row is two parents up.
Node& RowOfFightButton(const Node& button) { return *button.Parent()->Parent(); }

}  // namespace

// The tabs are told apart by their node names. The old rows go first, and the scroll position is
// reset once the new ones are laid out. A tab that SwitchTab turns down leaves the list as it is.
void ArenaWindow::OnTabClick(Ref<Node> tab) {
    if (!SwitchTab(tab)) return;
    clearList();
    if (tab->name == "btn1") ShowChallengeList();
    if (tab->name == "btn2") ShowRankList();
    if (tab->name == "btn3") ShowRecordList();
    LayOutRows(listContent);
    listView->ResetPosition();
}

void ArenaWindow::clearList() {
    ClearRows(listContent);
    // The label sat on a row that has just been cleared. Without it, ChallengeReFreshTime does
    // nothing while another tab is open.
    labFreshTime = nullptr;
    // Before the lists have come, an empty one says nothing of who is there.
    ui::Show(labEmpty, hasLists_);
}

void ArenaWindow::ShowChallengeList() {
    // Without opponents there is no refresh row either, and the notice for an empty list stays.
    if (challengeList.empty()) return;
    for (const Shared<FriendVO>& entry : challengeList) AddArenaItem(ArenaDataType::CHALLENGE_LIST, *entry);
    EnableReFreshButton(AddRow(listContent, "ArenaFreshItem"));
}

void ArenaWindow::ShowRankList() {
    // Starts over on each showing, or the places would count on from the last one.
    rankNum = 1;
    for (const Shared<FriendVO>& entry : rankList) AddArenaItem(ArenaDataType::RANK_LIST, *entry);
}

void ArenaWindow::ShowRecordList() {
    for (const Shared<FriendVO>& entry : fightList) AddArenaItem(ArenaDataType::FIGHT_LIST, *entry);
}

// Builds the part that the three lists share and then branches by type. A ranking row gets its
// place, a past fight goes to ShowPastFight, and what remains is an opponent to challenge. The
// first row added hides the notice for an empty list.
void ArenaWindow::AddArenaItem(int type, const FriendVO& entry) {
    ui::Show(labEmpty, false);
    Node& row = AddRow(listContent, "ArenaItem", &OnShowUserInfo);
    ShowScoredPlayer(row, entry);
    Node& button = row.At("buttons/btnViewInfo");
    SetCaptions(button, {{"labTianZhan", "ARENA_TIAOZHAN"}, {"labFuChou", "ARENA_FUCHOU"}});

    if (type == ArenaDataType::RANK_LIST) return ShowPlace(row, rankNum++);
    if (type == ArenaDataType::FIGHT_LIST) return ShowPastFight(row, entry);
    // Any state but 0 marks the opponent as beaten, and the win mark takes the button's place.
    const bool isBeaten = entry.state != 0;
    ui::ShowAt(row, "buttons/win", isBeaten);
    ui::Show(button, !isBeaten);
    ui::OnClick(button, PayingTap({this, &ArenaWindow::OnChallengePlayer}));
}

void ArenaWindow::ShowPastFight(Node& row, const FriendVO& fight) {
    // A fight with any other value has nothing to avenge, so it gets the win mark and no button
    // setup.
    if (fight.win != kToAvenge && fight.win != kAvenged) return ui::ShowAt(row, "buttons/win");
    // The fight's id is kept in the row's text, because the click handler is given only the button
    // and reads the id back from there.
    ui::SetText(row, "buttons/fid", fight.id);
    Node& button = row.At("buttons/btnViewInfo");
    ui::Show(button);
    ui::ShowAt(button, "labFuChou");
    ui::ShowAt(button, "labTianZhan", false);
    ShowButtonLit(button, button.At("labFuChou"), fight.win == kToAvenge);
    ui::OnClick(button, PayingTap({this, &ArenaWindow::OnFuVhouChallengePlayer}));
}

void ArenaWindow::OnChallengePlayer(Ref<Node> button) {
    // The opponent's id is read from the row's name.
    SendDataToServer(NetWorkCMD::ARENA_CHALLENGE_USER, Make<CCMD49002>(IdInName(RowOfFightButton(*button))));
}

void ArenaWindow::OnFuVhouChallengePlayer(Ref<Node> button) {
    Node& row = RowOfFightButton(*button);
    const int fid = engine::ParseInt(ui::TextOf(row, "buttons/fid"));
    // Sends the id of the fight along with the opponent's, unlike a plain challenge.
    SendDataToServer(NetWorkCMD::ARENA_CHALLENGE_USER, Make<CCMD49002>(IdInName(row), fid));
}

// Shows either the button's caption or the time to wait, and runs the clock only for the latter.
// ChallengeReFreshTime calls this again when the wait is over, to unlock the same row.
void ArenaWindow::EnableReFreshButton(Node& row) {
    const bool mustWait = ArenaManager::Instance().freshTime > 0;
    Node& button = row.At("btnViewInfo");
    labFreshTime = ui::At<ui::Label>(button, "labDisabel");
    ui::Show(labFreshTime, mustWait);
    ui::ShowAt(button, "Label", !mustWait);
    SetCaption(button.At("Label"), "ARENA_FEFRESH_BUTTON");
    ui::At<ui::Button>(button).SetEnabled(!mustWait);
    ui::OnClick(button, {&ArenaManager::Instance(), &ArenaManager::FreshChallengeList});
    ShowReFreshTime();
    mustWait ? freshTime.Start() : freshTime.Stop();
}

void ArenaWindow::ShowReFreshTime() {
    labFreshTime->SetText(TextOf("ARENA_FEFRESH_BUTTON_DISABEL") + freshTime.Text());
}

void ArenaWindow::ChallengeReFreshTime() {
    if (!labFreshTime) return;
    if (!freshTime.IsOver()) return ShowReFreshTime();
    // Cleared before the call below, which would otherwise lock the button again.
    ArenaManager::Instance().freshTime = 0;
    // From the label, the first parent is the button and the second the row.
    EnableReFreshButton(*labFreshTime->Host().Parent()->Parent());
}

}  // namespace nightreap
