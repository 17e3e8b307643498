#pragma once

#include <optional>

#include "game/base/scene/game_scene.hpp"
#include "hud/core/habits/way_on.hpp"

namespace nightreap {

class ControlPanelWindow;
class EnterAreaWin;
class Joystick;
class OtherPlayerCharacter;
struct WeaponDropVO;

/// The scene of a battle. It spawns each area's monsters wave after wave, opens the gate to the next area, and
/// submits the fight when the last is cleared. The arena, the challenge and the tutorial derive from it.
class NGameSence : public GameScene {
public:
    static constexpr float kMessageSeconds = 1.3f;

    // Set-up and areas.

    void OnSceneLoaded() override;
    void InitInfo() override;
    void Dispose() override;
    /// Starts again in the first area.
    void ReEnterScence() override;
    void OnGotoNextArea();
    /// The player gives up, and goes home.
    virtual void LeaveFight();
    /// Whether `LeaveFight` asks for home, rather than ending a run whose result then leads on.
    virtual bool LeavesForHome() const { return true; }
    /// Goes home, and leaves the pause button to ask again should home be refused.
    void OnResultLost() override;
    /// Zero in the last area.
    Vec3 GetNextAreaPos() override;
    /// Slides a banner across the screen.
    virtual void ShowSceneMessage(const std::string& msg, float delay = 0, float showTime = kMessageSeconds);
    void SetAutoFlight(bool isAuto) override;
    void StoAllAI(bool isStop) override;
    void OnPlayerLevelUp(int oldLevel, int newLevel) override;

    // The player's side.

    using GameScene::AddMainPlayer;
    void AddMainPlayer(Vec3 position) override;
    void OnAddPlayer(Shared<PlayerBaseVo> playerVo) override;
    void OnAddNPC(Shared<NPCVo> nPCVo) override;
    void OnPlayerDeath(int id) override;

    // Waves.

    void StartShowMonster() override;
    void GetNextWaveMonster();
    /// The wave clock, run at every fixed step.
    void MakeMonster();
    /// A point around `pos` that no wall or character separates from it.
    static Vec3 GetRandomPos(Vec3 pos, float minRadius, float maxRadius);
    void OnAddMonster(Shared<MonsterVo> monster) override;
    void OnMonsterBeginDeath(int id) override;
    void OnRemoveMonster(int id) override;
    void OnMonsterDeath(int id) override;
    /// After each death: starts the next wave, opens the gate or ends the fight.
    virtual void CheckNextStep();
    void ShowExitGate();
    void OnCheckExit();
    virtual void SubmitFuben();
    /// The number of the next wave to start.
    int CurMonsterTimes() const { return _curMonsterTimes; }

    // Trials.

    virtual void MakeTryEquip();
    void WeaponDrop(Vec3 position, int type) override;
    void TryWeaponDrop(int id) override;
    void CheckTryEquip() override;
    void ReStoreWeapon() override;

    // The boss's entrance and the guide arrow.

    virtual void BossAppear(bool flag);
    void ShowBossEffect(bool isShow) override;
    /// Run at every fixed step.
    void ShowArrow();

    Ref<ControlPanelWindow> mControlPanelWindow;
    Ref<Joystick> mJoystick;
    Ref<Node> cameraGo;
    Ref<Node> mArrow;
    std::vector<Shared<WeaponDropVO>> tryWeaponDic;
    /// The trial gun in the player's hands.
    Shared<WeaponDropVO> curTryWeapon;

protected:
    /// Hands the player's share of health and the map's star thresholds to the scoring.
    void CloseScore() const;
    bool IsLastArea() const;
    /// Fades the control panel and the joystick.
    void FadeControls(float alpha, float seconds) const;
    /// Shows the pause button, or takes it away while the way out is asked.
    virtual void OfferWayOut(bool isOffered);

    float scale = 1;
    /// Whether drops left on the ground go at each change of area.
    bool isCleanGold = true;
    /// The spawn row that is being spawned.
    Shared<AreaMonsterVO> _curAreaMonsterVO;
    /// The last other player or friend robot that was made.
    Ref<OtherPlayerCharacter> otherPlayer;

private:
    void EnterFirstArea();
    void EnterArea(int id);
    void ApplyDifficulty();
    void AddCamera();
    void AimCamera() const;
    void ShowAreaBanner(const std::string& key, std::string_view placeholder, float delay);

    Node& PlaceFigure(const PlayerBaseVo& record, Vec3 position) const;
    void AddFriend();
    void MoveFriend();
    void ClearRobot();

    void StartRow(int index);
    void AddProps();
    Character& AddBoss(Node& body, const Shared<MonsterVo>& monster);
    void EndFight();
    static void Enlist(Characters& characters, Character& character);

    void AddWeaponDrop(int type);
    void TakeTrialGun(const Shared<WeaponDropVO>& trial);
    void SwapGun(const Shared<EquipVO>& held, const Shared<EquipVO>& next, bool isGain);
    void ForgetTrialGun();

    void PutFightersOn(const char* playerLayer, const char* otherLayer) const;
    /// Nothing while the arrow has no use.
    std::optional<Vec3> ArrowTarget() const;

    std::vector<Shared<AreaMonsterVO>> _curWaveMonsterVOList;
    int _curMonsterTimes = 0;
    int _curAreaCount = 0;
    int _curWaveMonsterIndex = 0;
    int _curWaveMonsterCount = 0;
    float lastMakeMonsterTime = 0;
    /// Levels that the difficulty adds to every spawned monster.
    int addLevel = 0;
    bool isOver = false;
    /// Monsters that have begun to die.
    Characters _removeMonsterDic;

    Ref<Node> doorObj;
    Ref<Node> lockObj;
    Ref<EnterAreaWin> enterAreaWin;
    Ref<Node> trialTimer;

    Shared<MonsterVo> boss;
    Ref<Node> mBossAppera;
    Ref<Node> mBossEffectMask;
    /// The way home of a fight whose result is lost: the pause button, shown even where the fight hides it.
    WayOn wayOut_{{this, &NGameSence::OfferWayOut}};
};

}  // namespace nightreap
