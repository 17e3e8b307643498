#pragma once

#include "engine/scene/levels.hpp"
#include "game/base/base_manager.hpp"
#include "game/base/records/scene_records.hpp"
#include "game/base/scene/game_scene.hpp"

namespace nightreap {
class WeaponManager;
struct SCMD12005;
struct SCMD12007;
struct SCMD20022;
}  // namespace nightreap

namespace QelGameBaseScene {

/// The scene switcher. It asks the server for a scene, swaps the running one for it behind the loading screen, and
/// keeps what the scene's entry brought and the records of its monsters.
class SceneManager : public BaseManager, public engine::Single<SceneManager> {
public:
    static constexpr int kHomeMapId = 100;
    static constexpr int kTutorialMapId = 603;

    void Initialize() override;
    void UnInitialize();
    void OnStartGame() override;
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    void LoadConfig() {}
    void OnGameBackHome() {}
    void OnGameComeBack() {}

    void RequestEnterScence(int cityId, int mapId);
    void EnterHomeScence() { RequestEnterScence(0, kHomeMapId); }
    void EnterNewStepScence() { RequestEnterScence(0, kTutorialMapId); }
    void ReEnterScence();
    void OnRequestEnterSenceCallBack(const SCMD12005& data);
    /// Disposes the running scene and loads the level of `CurSceneInfoVo` for the new one.
    Routine LoadSence(Shared<GameScene> gameSence);
    void DisposeSence();
    /// Detaches the running scene and forgets its records.
    void clearData();

    using BaseManager::ShowLoading;
    /// These three are about the scene-loading window, not the loading indicator.
    virtual void ShowLoading();
    virtual void HideLoading();
    bool SceneLoadingShowing() const;
    void OnBuildSceneCompleted() { HideLoading(); }
    void LoadingSenceProgres(const std::string& txtMessage, int percent) const;

    int GetAutoId() { return ++curAutoMonsterId; }
    /// These three do nothing for a monster that the table lacks.
    void OnAddMonster(const SCMD12007& monsterNode);
    void OnAddMonsterByTypeID(int typeId, float pos_x, float pos_y);
    void OnPlayerConjure(const SCMD20022& data);
    static SCMD12007 GetMonsterData(int typeId);
    void MonsterBeginDeath(int id) const { OnMonsterBeginDeathDelegateEvent(id); }
    void RemoveMonster(int id);
    Shared<NPCVo> GetNPCByTypeId(int typeId) const;
    Shared<MonsterVo> GetMonsterByTypeId(int typeId) const;
    Shared<MonsterVo> GetMonsterByName(const std::string& name) const;

    /// The server no longer knows the player: says so, and logs out on OK.
    void OnLogout();
    void DoLogout();

    /// What the loading screen says when a switch begins, and while the level loads.
    std::string loadScenceMsg;
    std::string buildScence;

    Shared<GameScene> CurrentSence;
    /// The scene being entered or running.
    Shared<SceneInfoVo> CurSceneInfoVo = Make<SceneInfoVo>();
    OrderedMap<int, Shared<SceneInfoVo>> senceDic;
    Shared<engine::LevelLoad> LoadingSenceAsync;
    Shared<nightreap::WeaponManager> WeaponManager;

    /// The last request, and the one before.
    int CurCityId = 0;
    int CurMapId = 0;
    int PreCityId = 0;
    int PreMapId = 0;
    /// The chosen difficulty, 1 to 3.
    int CurFubenLevel = 0;

    /// From the last successful entry reply.
    int CurrentId = 0;
    int reviveCost = 0;
    std::vector<int> dropList;
    std::vector<Shared<TDropVO>> tdropList;
    std::vector<Shared<TDropVO>> overDropList;

    OrderedMap<int, Shared<PlayerBaseVo>> PlayerDic;
    OrderedMap<int, Shared<NPCVo>> NPCDic;
    OrderedMap<int, Shared<MonsterVo>> MonsterDic;

    bool isLogin = false;
    /// The log-out box is open.
    bool isLogout = false;
    /// The player comes back from a fight, so the world map reopens its city.
    bool isBack = false;
    /// The player has died in this fight.
    bool isDeath = false;
    bool sceneLoadingRandBG = false;
    /// A window for the home scene to open when it loads; 0 for none.
    int openId = 0;

    LoadingSenceProgressDelegateEvent OnLoadingSenceDelegateEvent;
    AddMonsterDelegateEvent OnAddMonsterDelegateEvent;
    nightreap::OnPlayerConjureDelegateEvent OnPlayerConjureDelegateEvent;
    RemoveMonsterDelegateEvent OnRemoveMonsterDelegateEvent;
    MonsterBeginDeathDelegateEvent OnMonsterBeginDeathDelegateEvent;
    /// An entry was refused, by the server or by a failure that the player gave up on.
    DelegateEvent IntoSenceFailedDelegateEvent;
    /// The replies that are passed on to the running scene.
    Event<int, const Shared<BaseCommand>&> OnReceiveServerDataDelegate;

private:
    static constexpr int kBeforeFirstMonsterId = 100;

    Ref<Node> sceneLoadingWnd;
    int curAutoMonsterId = kBeforeFirstMonsterId;
};

}  // namespace QelGameBaseScene

namespace nightreap {

using QelGameBaseScene::SceneManager;

/// Short for the running scene.
inline Shared<GameScene> CurrentScene() { return SceneManager::Instance().CurrentSence; }

}  // namespace nightreap
