#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/constants.hpp"
#include "game/base/events.hpp"
#include "net/game_model.hpp"

namespace QelGameBaseScene {
class GameScene;
}

namespace nightreap {

class LocalDataManager;
class NetManager;

/// Base of the main object, which lives for the whole run. It pumps the game's frames and fixed steps, hosts its
/// routines, and leaves start-up, log-out and the choice of scene to the class that derives from it.
class MainManager : public engine::Component {
public:
    /// Throws when there is no main object.
    static MainManager& Instance();
    /// Empty before the main object is created and after it is gone.
    static Ref<MainManager> Existing();

    static LocalDataManager& DataBaseManager();
    static NetManager& NetworkEngine();

    virtual void OnInitialize();
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    virtual void OnDispose();
    virtual void OnDisconnect();
    virtual void InitData() {}
    virtual void ShowLoginScene() {}
    virtual void ShowCreateRoleScene() {}
    /// Starts loading `CurentSence`.
    virtual void LoadSence();
    virtual void Logout() {}
    virtual void OnEntedSence(int /*senceId*/, int /*type*/) {}
    virtual void ExitGame();

    void PauseGame();
    void ResumeGame();
    /// Raises `OnDelayCallDelegateEvent` after that many seconds, and then empties it.
    void DelayCall(float delay);
    void OnDelayCall();
    void OnGameComeBack() const { OnGameComeBackDelegateEvent(); }
    void OnGameBackHome() const { OnGameBackHomeDelegateEvent(); }

    void Describe(engine::Fields& field) override;

    /// The scene being entered. The running one is the scene switcher's.
    int CurentSenceId = 0;
    Shared<QelGameBaseScene::GameScene> CurentSence;
    GameState gameState = GameState::GET_GAME_IP;
    GAME_MODEL gameModel = GAME_MODEL::LOCAL;
    /// Whether the tables are loaded.
    bool isInitData = false;

    DelegateEvent OnUpdateDelegateEvent;
    DelegateEvent OnFixedUpdateDelegateEvent;
    /// Raised once, by the first scene-entry reply.
    DelegateEvent OnGameStartDelegateEvent;
    DelegateEvent OnDataInited;
    DelegateEvent OnDelayCallDelegateEvent;
    /// The application lost the focus; it got it back.
    DelegateEvent OnGameBackHomeDelegateEvent;
    DelegateEvent OnGameComeBackDelegateEvent;

protected:
    void WhenCreated() override;
    void WhenStarted() override { OnInitialize(); }
    void WhenFocusChanged(bool focused) override;
    void WhenQuitting() override { OnDispose(); }

private:
    void EachFrame() override;
    void EachStep() override { OnFixedUpdate(); }
};

}  // namespace nightreap
