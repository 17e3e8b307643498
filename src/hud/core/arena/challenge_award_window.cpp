/*
 * Fills one list with the award for each rank and the name of the player who holds it, for one of
 * two rankings. OnStart lets `type` pick the source: the challenge branch takes awards and ranking
 * from ChallengeManager, while the arena branch takes only the awards from ArenaManager and the
 * ranking from `arenaRanking`. Both fields must therefore be set before OnStart runs.
 */
#include "hud/core/arena/challenge_award_window.hpp"

#include "game/data/state/arena_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr const char* kNoHolder = "无";

void ShowRankAwards(Node& content, const auto& awards, const char* icon, const auto& ranking) {
    size_t index = 0;
    RebuildRows(content, "ChallengeRankAwardItem", awards, [&](Node& row, const auto& award) {
        ui::SetText(row, "labRank", award->rank);
        ui::SetSprite(row, "spAwardIcon", icon);
        ui::SetText(row, "labAwardNum", award->award);
        // Awards and holders are paired by position, not by `award->rank`, so both lists must be
        // in rank order. With five awards and three ranked players, the rows at index 3 and 4 show
        // kNoHolder.
        ui::SetText(row, "labRecod", index < ranking.size() ? ranking[index]->nickname : kNoHolder);
        ++index;
    });
}

}  // namespace

REGISTER_COMPONENT(ChallengeAwardWindow);

void ChallengeAwardWindow::Initialize() {
    SetTabCaption(Host().At("Anchor_Content/tabs/btnRankAward"), "LABLE_154");
    SetTabCaption(Host().At("Anchor_Content/tabs/btnMyTask"), "LABLE_156");
    SetCaptions(*this, {{"btnClose/Label", "LABLE_158"},
                        {"rankAwardList/title/Label1", "LABLE_159"},
                        {"rankAwardList/title/Label2", "LABLE_160"},
                        {"rankAwardList/title/Label3", "LABLE_161"}});
}

void ChallengeAwardWindow::OnStart() {
    BaseWindow::OnStart();
    type == kChallenge ? ShowChallengeRankAward() : ShowArenaRankAward();
}

void ChallengeAwardWindow::ShowChallengeRankAward() {
    const ChallengeManager& challenge = ChallengeManager::Instance();
    ShowRankAwards(*listContent, challenge.challengeRankAwardList, "cash", challenge.challengeRankList);
}

void ChallengeAwardWindow::ShowArenaRankAward() {
    ShowRankAwards(*listContent, ArenaManager::Instance().arenaRankAwardList, "gold", arenaRanking);
}

void ChallengeAwardWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("listContent", listContent);
}

}  // namespace nightreap
