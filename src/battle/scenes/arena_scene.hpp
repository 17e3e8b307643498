#pragma once

#include "battle/scenes/n_game_sence.hpp"

namespace nightreap {

class ArenaAIController;
class ArenaPanelWindow;
struct SCMD49004;

/// A duel with a copy of another player. The first death or the clock decides it, and the game server scores it.
class ArenaScene final : public NGameSence {
public:
    void OnSceneLoaded() override;
    /// Places the opponent and the arena's overlay; there are no waves.
    void InitInfo() override;
    void MakeTryEquip() override {}
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;

    /// The opening countdown has ended.
    void OnArenaStart();
    void OnPlayerDeath(int id) override;
    void OnTimeOut();

private:
    void AddOpponent(const Shared<PlayerBaseVo>& record);
    void Decide(int result);
    static void submitArenaResult();
    void OnServerCallBack(const SCMD49004& reply);
    /// The battle's own panel, with its pause button, takes the place of the duel's.
    void OfferWayOut(bool isOffered) override;

    Ref<ArenaAIController> playerAIController;
    Ref<ArenaPanelWindow> arenaPanelWindow;
    /// The fight is decided.
    bool isDeath = false;
};

}  // namespace nightreap
