#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

/// What each rank wins and who holds it, in the wave challenge or in the arena.
class ChallengeAwardWindow final : public BaseWindow {
public:
    static constexpr int kChallenge = 0;
    static constexpr int kArena = 1;

    void Initialize() override;
    void OnStart() override;
    void Describe(engine::Fields& field) override;

    /// The opener sets these.
    int type = kChallenge;
    std::vector<Shared<FriendVO>> arenaRanking;

private:
    void ShowChallengeRankAward();
    void ShowArenaRankAward();

    Ref<Node> listContent;
};

}  // namespace nightreap
