#pragma once

#include "battle/scenes/n_game_sence.hpp"

namespace nightreap {

struct SCMD30009;
struct SCMD30010;
struct SCMD59001;

/// A run of the wave challenge: each area is one wave, and the next follows at once until the player dies or leaves.
/// The game server scores the run, and the local one pays its gold.
class ChallengeScene final : public NGameSence {
public:
    void OnSceneLoaded() override;
    /// Asks for the run's drops; the waves begin with the answer.
    void InitInfo() override;
    void MakeTryEquip() override {}
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    void CheckNextStep() override;

    void OnPlayerDeath(int id) override;
    void LeaveFight() override;
    bool LeavesForHome() const override { return isSubmitted; }
    /// Ends the run, once.
    void SubmitFilghtResult();

    int CurWave = 1;

private:
    void OnReceiveChallengeDrop(const SCMD30009& reply);
    void OnServerCallBack(const SCMD59001& reply);
    void ShowFightResult(const SCMD30010& reply);

    int delayShowTime = 0;
    int fight_score = 0;
    bool isSubmitted = false;
};

}  // namespace nightreap
