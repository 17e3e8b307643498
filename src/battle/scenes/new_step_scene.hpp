#pragma once

#include "battle/scenes/n_game_sence.hpp"

namespace nightreap {

class CameraFollow;

/// A new player's first battle. Its waves wait for the guide, its boss is only shown, and it submits no result.
class NewStepScene final : public NGameSence {
public:
    void OnSceneLoaded() override;
    void InitInfo() override {}
    /// Holds a boss back until `ShowBoss`.
    void OnAddMonster(Shared<MonsterVo> monster) override;
    void SubmitFuben() override {}

    /// The opening steps; each is started by the close of the guide window before it.
    void ShowWelleome();
    void ShowControlPanel();
    void BeginShowMonster();

    void ShowBoss();
    /// The camera's flight and the boss's script, run each frame from `ShowBoss` on.
    void MoveToBoss();

private:
    void ShowGuideStep(const std::string& id, const Handler<>& onClose);
    void FlyCamera();
    void RunBossScript(float seconds);

    Shared<MonsterVo> bossVo;
    Ref<Character> bossCharacter;
    Ref<CameraFollow> cameraFollow;
    Vec3 targetPos{};
    Vec3 wantedPosition{};
    Vec3 cameraVelocity{};
    /// When the boss's show began.
    float detalTime = 0;
    int step = 0;
};

}  // namespace nightreap
