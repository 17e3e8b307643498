/*
 * Carries the game from one scene to the next. A request goes to the server, and its reply picks
 * the scene's level, clears the old records and announces the entry; LoadSence then puts up the
 * loading window, disposes the running scene and starts loading the level named in CurSceneInfoVo,
 * so the reply must have been handled before it runs. The window stays until the new scene reports
 * its build complete. Meanwhile the manager keeps the records of monsters and tells listeners as
 * they come and go.
 */
#include "game/base/scene/scene_manager.hpp"

#include "app/config/coefficient_config.hpp"
#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/hud.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "platform/analytics_manager.hpp"
#include "platform/review_manager.hpp"

namespace QelGameBaseScene {
namespace {

constexpr int kEntryGranted = 1;
/// Stands in for the hit and magic points of a spawn record, which the monster table overrides.
constexpr int kNominalPoints = 100;

/// The level and kind of a scene; nothing when the tables do not know it.
std::optional<SceneInfoVo> DescribeScene(int cityId, int sceneId) {
    // The home map needs no table: its level is named after its own number, "100". For other maps
    // the name comes from resid, so it may differ from the map's number.
    if (sceneId == SceneManager::kHomeMapId) {
        return SceneInfoVo{sceneId, cityId, GameSenceType::CITY_SENCE, std::to_string(sceneId)};
    }
    const Shared<CityVO> city = MapManager::Instance().GetCityVOById(cityId);
    const Shared<MapVO> map = city ? city->GetMapVo(sceneId) : nullptr;
    if (!map) return std::nullopt;
    return SceneInfoVo{sceneId, cityId, map->type, std::to_string(map->resid)};
}

void AskForReviewWhenDue() {
    // The test is for equality, so with ReviewTimes at 5, play counts of 4 and 6 show nothing.
    if (Loomkit::DBUserManager::Instance().DataBase().PlayTimes == Tolvane::CoefficientConfig::Instance().ReviewTimes) {
        Loomkit::ReviewManager::Instance().Show();
    }
}

template <class Record, class Test>
Shared<Record> FirstWhere(const OrderedMap<int, Shared<Record>>& records, Test test) {
    // Several records may match; the first in the map's own order wins, and no match gives an
    // empty pointer.
    for (const auto& [id, record] : records) {
        if (test(*record)) return record;
    }
    return {};
}

}  // namespace

void SceneManager::Initialize() {
    CurrentSence = nullptr;
    senceDic.Clear();
    CurSceneInfoVo = Make<SceneInfoVo>();
    // These three subscriptions are undone one by one in UnInitialize, so one added here needs its
    // removal there.
    NetManager::Instance().OnReceiveServerData.Add(this, &SceneManager::OnReceiveServerData);
    MainManager& main = MainManager::Instance();
    main.OnGameBackHomeDelegateEvent.Add(this, &SceneManager::OnGameBackHome);
    main.OnGameComeBackDelegateEvent.Add(this, &SceneManager::OnGameComeBack);
    BaseManager::Initialize();
}

void SceneManager::UnInitialize() {
    NetManager::Instance().OnReceiveServerData.RemoveAllOf(*this);
    MainManager& main = MainManager::Instance();
    main.OnGameBackHomeDelegateEvent.RemoveAllOf(*this);
    main.OnGameComeBackDelegateEvent.RemoveAllOf(*this);
    DisposeSence();
    senceDic.Clear();
}

// Unlike the other managers it has been listening since `Initialize`.
void SceneManager::OnStartGame() { MainManager::Instance().OnGameStartDelegateEvent.RemoveAllOf(*this); }

void SceneManager::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    // Entry replies are handled here, user info is dropped, and the rest goes on to the listeners.
    // The cast relies on the command number alone to tell the type.
    if (cmd == NetWorkCMD::ENTER_SCENE) {
        OnRequestEnterSenceCallBack(*data.As<SCMD12005>());
    } else if (cmd != NetWorkCMD::GET_USER_INFO) {
        OnReceiveServerDataDelegate(cmd, data);
    }
}

void SceneManager::RequestEnterScence(int cityId, int mapId) {
    // The same entry out already is the one whose reply is read with the map held here.
    if (!NetManager::Instance().SendData(NetWorkCMD::ENTER_SCENE, Make<CCMD12005>(cityId, mapId, CurFubenLevel)))
        return;
    ShowLoading(true);
    // The pairs move only once the request has gone out, so a send that is turned down changes
    // nothing. Going from city 0, map 100 to city 2, map 7 leaves 0 and 100 as the previous pair.
    PreCityId = std::exchange(CurCityId, cityId);
    PreMapId = std::exchange(CurMapId, mapId);
}

void SceneManager::ReEnterScence() {
    // When this is sent, the previous pair becomes equal to the current one.
    RequestEnterScence(CurCityId, CurMapId);
    Loomkit::AnalyticsManager::Instance().StartGame(fmt::format("{} : {}", CurCityId, CurMapId));
}

void SceneManager::OnRequestEnterSenceCallBack(const SCMD12005& data) {
    MainManager& main = MainManager::Instance();
    // The state changes before the event is raised, so listeners already see the new one. This
    // comes ahead of the result check, so a refused entry starts the game too.
    if (main.gameState != GameState::ENTER_SENCE) {
        main.gameState = GameState::ENTER_SENCE;
        main.OnGameStartDelegateEvent();
    }
    // Leaving here or at the missing map below comes before clearData, so the running scene stays
    // attached with its records and drop lists.
    if (data.result != kEntryGranted) return IntoSenceFailedDelegateEvent();
    const std::optional<SceneInfoVo> scene = DescribeScene(CurCityId, data.sceneid);
    if (!scene) {
        DebugPrint::LogError(fmt::format("City {} has no map {} to enter", CurCityId, data.sceneid));
        return IntoSenceFailedDelegateEvent();
    }

    clearData();
    reviveCost = data.reviveCost;
    CurrentId = data.result;
    *CurSceneInfoVo = *scene;
    if (scene->id == kHomeMapId) AskForReviewWhenDue();
    dropList = data.dropList;
    tdropList = data.tdropList;
    overDropList = data.overDropList;
    // GetAutoId adds one before it returns, so the first monster of each entry gets 101. Numbers
    // can start over because clearData has just emptied MonsterDic.
    curAutoMonsterId = kBeforeFirstMonsterId;
    // The scene's build lets replies through again.
    NetManager::Instance().StopReciveData = true;
    // Raised last, so that whoever reacts finds the scene's description, drops and revive cost
    // already in place.
    main.OnEntedSence(scene->id, scene->type);
}

Routine SceneManager::LoadSence(Shared<GameScene> gameSence) {
    ShowLoading();
    LoadingSenceProgres(loadScenceMsg, 0);
    // The old scene goes only after the loading window is up, and before CurrentSence is set,
    // since DisposeSence empties that pointer.
    DisposeSence();
    CurrentSence = gameSence;
    gameSence->Loaded = false;
    gameSence->OnBuildSceneCompleted.Add(this, &SceneManager::OnBuildSceneCompleted);
    LoadingSenceAsync = engine::Levels::Load(CurSceneInfoVo->resId);
    MainManager::Instance().OnUpdateDelegateEvent.Add(gameSence.Get(), &GameScene::OnSenceLoading);
    // The routine ends after one frame, not when the level stands. Loading continues in
    // LoadingSenceAsync, while the new scene's OnSenceLoading is called on each update.
    co_await Wait::Frame();
}

void SceneManager::DisposeSence() {
    // The local copy keeps the scene alive until Dispose returns, even if CurrentSence changes
    // meanwhile.
    if (const Shared<GameScene> scene = CurrentSence) scene->Dispose();
    CurrentSence = nullptr;
    // An unanswered log-out box has gone with its scene.
    isLogout = false;
}

void SceneManager::clearData() {
    // The scene stops listening before its records vanish; it is not disposed until LoadSence or
    // UnInitialize.
    if (CurrentSence) CurrentSence->RemoveSceneEventListent();
    PlayerDic.Clear();
    NPCDic.Clear();
    MonsterDic.Clear();
}

void SceneManager::ShowLoading() {
    // An existing window is only switched on again; a new one is made after HideLoading has
    // emptied the member.
    if (sceneLoadingWnd) return sceneLoadingWnd->SetActive(true);
    sceneLoadingWnd = Socket<Hud>::Get().ShowWindow("SceneLoadingWnd", true, WindowShowType::SHOW);
}

void SceneManager::HideLoading() { ResourcesManager::DestorySceneObject(std::exchange(sceneLoadingWnd, nullptr)); }

bool SceneManager::SceneLoadingShowing() const { return sceneLoadingWnd && sceneLoadingWnd->IsActive(); }

void SceneManager::LoadingSenceProgres(const std::string& txtMessage, int percent) const {
    OnLoadingSenceDelegateEvent(txtMessage, percent);
}

void SceneManager::OnAddMonster(const SCMD12007& monsterNode) {
    const Shared<MonsterVo> monster = MonsterManager::Instance().GetMonsterVo(monsterNode.c_typeId, monsterNode.h_lev);
    if (!monster) return;
    // The scene's own number replaces whatever the table record carried, so two monsters of one
    // type get separate entries in MonsterDic.
    monster->id = GetAutoId();
    // The points from the table become the maximum as well; those in the spawn record are not
    // read.
    monster->SetMaxHp(monster->hp());
    monster->x = monsterNode.a_x;
    monster->y = monsterNode.b_y;
    // Stored before the event, so a listener can already find the monster by its number.
    MonsterDic.Set(monster->id, monster);
    OnAddMonsterDelegateEvent(monster);
}

void SceneManager::OnAddMonsterByTypeID(int typeId, float pos_x, float pos_y) {
    SCMD12007 spawn = GetMonsterData(typeId);
    // Positions become whole numbers here, and 16 bits hold 0 to 65535.
    spawn.a_x = static_cast<uint16_t>(engine::ToInt(pos_x));
    spawn.b_y = static_cast<uint16_t>(engine::ToInt(pos_y));
    OnAddMonster(spawn);
}

SCMD12007 SceneManager::GetMonsterData(int typeId) {
    SCMD12007 spawn;
    spawn.c_typeId = typeId;
    spawn.d_hp = spawn.e_mp = spawn.f_hp_lim = spawn.g_mp_lim = kNominalPoints;
    return spawn;
}

void SceneManager::OnPlayerConjure(const SCMD20022& data) {
    const Shared<MonsterVo> creature = MonsterManager::Instance().GetMonsterVo(data.a_id, data.level);
    if (!creature) return;
    // Unlike OnAddMonster, this keeps the number the record came with. The record is stored even
    // when nobody listens, but its position is filled in only for listeners.
    MonsterDic.Set(creature->id, creature);
    if (!OnPlayerConjureDelegateEvent) return;
    creature->x = static_cast<float>(data.a_x);
    creature->y = static_cast<float>(data.a_y);
    OnPlayerConjureDelegateEvent(creature);
}

void SceneManager::RemoveMonster(int id) {
    // By the time listeners hear of the removal, a lookup in MonsterDic no longer finds the
    // monster.
    MonsterDic.Remove(id);
    OnRemoveMonsterDelegateEvent(id);
}

Shared<NPCVo> SceneManager::GetNPCByTypeId(int typeId) const {
    return FirstWhere(NPCDic, [&](const NPCVo& npc) { return npc.typeId == typeId; });
}

Shared<MonsterVo> SceneManager::GetMonsterByTypeId(int typeId) const {
    // This compares the capitalised field, not the lower-case one that OnAddMonster uses as the
    // map's key.
    return FirstWhere(MonsterDic, [&](const MonsterVo& monster) { return monster.Id == typeId; });
}

Shared<MonsterVo> SceneManager::GetMonsterByName(const std::string& name) const {
    return FirstWhere(MonsterDic, [&](const MonsterVo& monster) { return monster.NameID == name; });
}

void SceneManager::OnLogout() {
    // Repeated calls open no second box: the flag holds until OK is pressed or the scene is
    // disposed.
    if (isLogout || !isLogin) return;
    NetManager::Instance().RunHeartBeat(false);
    isLogout = true;
    AlertMessageBox(TextOf("LOGOUT_MESSAGE"), {this, &SceneManager::DoLogout});
}

void SceneManager::DoLogout() {
    isLogout = false;
    // The time scale is global, so one left by the scene would carry over past the log-out.
    engine::Time::SetScale(1);
    NetManager::Instance().Reset();
    MainManager::Instance().Logout();
}

}  // namespace QelGameBaseScene
