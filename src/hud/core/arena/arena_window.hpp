#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/countdown.hpp"

namespace nightreap {

class PlayerInfoUI;
struct SCMD49002;
struct SCMD49003;

/// The arena's ladder: opponents to challenge, the ranking and the record of fights, beside the player's own standing.
class ArenaWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnTabClick(Ref<Node> tab) override;
    void Describe(engine::Fields& field) override;

private:
    using Players = std::vector<Shared<FriendVO>>;

    void TakeLists(const SCMD49003& reply);
    void TakeOpponents(const SCMD49003& reply);
    void EnterFight(const SCMD49002& reply);
    void Release();

    /// The challenges left, in the title bar.
    void ShowChallengeNum();
    void ChallengeNumRestoreTime();

    void ShowChallengeList();
    void ShowRankList();
    void ShowRecordList();
    void clearList();
    /// `type` is an `ArenaDataType`.
    void AddArenaItem(int type, const FriendVO& entry);
    void ShowPastFight(Node& row, const FriendVO& fight);
    void EnableReFreshButton(Node& row);
    void ChallengeReFreshTime();
    void ShowReFreshTime();

    void OnChallengePlayer(Ref<Node> button);
    /// Takes revenge for a lost fight.
    void OnFuVhouChallengePlayer(Ref<Node> button);
    void OnViewAward();

    Ref<ui::Label> labScore;
    Ref<ui::Label> labRank;
    Ref<Node> PlayerMsg;
    Ref<Node> btnAward;
    std::vector<Ref<Node>> tabsArr;
    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    Ref<Node> labEmpty;
    Ref<PlayerInfoUI> playerInfo;
    /// On the refresh row, while that is shown.
    Ref<ui::Label> labFreshTime;

    Players challengeList;
    Players rankList;
    Players fightList;
    int rankNum = 1;
    /// Whether the server has sent the lists since the window opened.
    bool hasLists_ = false;
    Countdown freshTime{*this, {this, &ArenaWindow::ChallengeReFreshTime}};
    Countdown challengeNumTimer{*this, {this, &ArenaWindow::ChallengeNumRestoreTime}};
};

}  // namespace nightreap
