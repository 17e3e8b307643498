#pragma once

#include "engine/scene/node.hpp"
#include "game/base/constants.hpp"
#include "game/base/events.hpp"
#include "game/base/scene/sence_item_cache.hpp"

namespace nightreap {
class BaseCommand;
class Character;
}  // namespace nightreap

namespace QelGameBaseScene {

using namespace nightreap;

struct SenceData {
    int Id = 0;
    std::string Name;
    std::string ConfigFilePath;
};

/// Base of every scene. It builds itself once its level stands, keeps the windows and characters made through it, and
/// takes them along when it is disposed. Make one with `Make`.
class GameScene : public engine::Object {
public:
    using Characters = OrderedMap<int, Ref<Character>>;

    // Life cycle.

    /// Called each frame while the level loads.
    virtual void OnSenceLoading();
    /// A scene sets itself up here and then calls this, which attaches it and starts the build.
    virtual void OnSceneLoaded();
    virtual void AddSceneEventListent();
    virtual void RemoveSceneEventListent();
    /// Adds the switcher's records, one a frame, and then lets replies through again.
    virtual Routine BuildScene();
    /// Called by the build at its end.
    virtual void Initialize() {}
    virtual void Initialized() {}
    virtual void Update() { OnUpdate(); }
    virtual void OnFixedUpdate() {}
    virtual void Dispose();
    virtual engine::Bounds GetSenceBounds() const;

    /// An object from a template that goes when the scene does; empty when the template is missing.
    Ref<Node> AddSenceItem(const std::string& path, Vec3 position, Vec3 rotation = {}, Vec3 scale = Vec3(1));
    /// The first active node of that name among `check` and its descendants.
    static Ref<Node> GetChildrenObject(Node& check, std::string_view name);
    static Ref<Node> GetSenceObjectByName(std::string_view name) { return Node::FindInScene(name); }
    SenceItemCache::Item TryGetSenceObject(Common::ObjectGuid id) { return senceCache.TryGetItem(id); }
    bool RemoveSenceObject(Common::ObjectGuid id) { return senceCache.RemoveItem(id); }

    // Windows and messages.

    /// Opens the UI template of that name. A missing one is logged and gives none.
    Ref<Node> ShowWindow(const std::string& name, WindowShowType showType = WindowShowType::SHOW);
    /// The same, giving its component: `ShowWindow<GetGoodsWin>("GetGoodsWin")->SetData(goods)`.
    template <class Window>
    Ref<Window> ShowWindow(const std::string& name) {
        const Ref<Node> window = ShowWindow(name);
        return window ? window->Get<Window>() : nullptr;
    }
    /// Forgets a window without closing it.
    void DelWinWin(Ref<Node> win);
    /// Shows the top modal window and hides all others; with none, shows the registered ones.
    void SetWinModel();
    virtual void LockHomeObjectButton(bool /*isLock*/) {}

    /// Gives the box, which is empty when it could not be shown.
    Ref<Node> AlertMessageBox(AlertMessageType type, const std::string& msg, Handler<> onOKEvent = {});
    /// A box with no buttons that closes by itself.
    void AlertMessageBox(const std::string& msg, Handler<> onOKEvent = {});
    void AlertConfirm(const std::string& msg, Handler<> onOKEvent);
    static void AlertMessageTip(const std::string& msg);
    static void ShowLoading(bool isShow, const std::string& msg = {});

    // Commands.

    static void SendDataToServer(uint16_t cmd, Shared<BaseCommand> data = {});
    static void GetHttpData(const std::string& action);
    virtual void OnReceiveServerData(int /*cmd*/, const Shared<BaseCommand>& /*data*/) {}
    virtual void OnMainRoleInfoUpdate() {}
    virtual void OnPlayerLevelUp(int /*oldLevel*/, int /*newLevel*/) {}
    virtual void CheckBuyCash() {}
    virtual void CheckBuyGold() {}
    virtual void OnShowLiBao(bool /*isShowVip*/, bool /*isShowDialyCheck*/) {}

    // Characters.

    /// Searches the players or the monsters.
    virtual Ref<Character> GetCharacter(CharacterType type, int id) const;
    /// At the current area's starting point.
    virtual void AddMainPlayer();
    virtual void AddMainPlayer(Vec3 /*pos*/) {}
    virtual void OnAddPlayer(Shared<PlayerBaseVo> /*playerVo*/) {}
    virtual void OnPlayerDeath(int /*id*/) {}
    virtual void OnAddMonster(Shared<MonsterVo> /*monsterVo*/) {}
    virtual void OnMonsterBeginDeath(int /*id*/) {}
    virtual void OnRemoveMonster(int id);
    virtual void OnMonsterDeath(int id);
    virtual void OnAddNPC(Shared<NPCVo> /*nPCVo*/) {}
    virtual void OnPlayerConjure(Shared<MonsterVo> /*monsterVo*/) {}

    // What characters and windows ask of a battle.

    virtual void InitInfo() {}
    virtual void StartShowMonster() {}
    virtual void ShowBossEffect(bool /*isShow*/) {}
    virtual void WeaponDrop(Vec3 /*position*/, int /*type*/) {}
    virtual void TryWeaponDrop(int /*id*/) {}
    virtual void ReStoreWeapon() {}
    virtual void CheckTryEquip() {}
    virtual void ReEnterScence() {}
    /// The fight's result was refused or lost, so no result window leads on: the player goes home.
    virtual void OnResultLost();
    virtual void SetAutoFlight(bool /*isAuto*/) {}
    virtual Vec3 GetNextAreaPos() { return {}; }
    virtual void StoAllAI(bool /*isStop*/) {}

    Shared<CityVO> CurCityVO;
    Shared<MapVO> CurMapVO;
    Shared<AreaVO> CurArea;
    /// Monsters killed in this fight.
    int SkillMonsterNum = 0;
    SenceData senceData;
    /// One of `GameSenceType`.
    int SceneType = 0;
    float SceneWidth = 0;
    float SceneHeight = 0;
    bool Loaded = false;
    bool IsAlive = true;
    bool CanNextArea = false;

    /// The windows that are not modal, by template name.
    OrderedMap<std::string, Ref<Node>> WinDic;
    /// The modal windows; the last is on top.
    std::vector<Ref<Node>> modelWinList;

    Ref<Character> Player;
    Characters PlayerDic;
    Characters MonsterDic;
    Characters NPCDic;
    Characters RobotDic;

    DelegateEvent OnBuildSceneCompleted;
    DelegateEvent OnUpdate;

protected:
    static constexpr int kWithMonsters = 1;

    SenceItemCache senceCache;
    int senceType = kWithMonsters;
    std::vector<Ref<Node>> sceneObjectLists;

private:
    void DisposeWindows();
    void DisposeCharacters();
    void PushModal(Node& window);
};

}  // namespace QelGameBaseScene

namespace nightreap {
using QelGameBaseScene::GameScene;
}
