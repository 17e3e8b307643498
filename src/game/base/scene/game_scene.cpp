/*
 * Takes a scene from loading through building to teardown. `OnSenceLoading` polls the level load,
 * then gives way to `OnSceneLoaded`, which measures the ground, subscribes to the game's events
 * and starts `BuildScene`. That routine adds the characters the scene manager already knows, one a
 * frame, before it runs `Initialize` and lets network data through. The scene manager's
 * dictionaries are the source, while the scene's own hold the characters made from them. `Dispose`
 * undoes all this, listeners first.
 */
#include "game/base/scene/game_scene.hpp"

#include "engine/render/renderer.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/character/character.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/net_manager.hpp"

namespace QelGameBaseScene {
namespace {

// Used for x and z when the scene has no background to measure.
constexpr float kDefaultExtent = 300;

void ReportProgress(int percent) {
    const SceneManager& switcher = SceneManager::Instance();
    switcher.LoadingSenceProgres(switcher.buildScence, percent);
}

// A character may still be listed when it is already on its way out, so that case is passed over.
void DestroyCharacter(const Ref<Character>& character) {
    if (character && !character->IsLeaving()) character->Destroy();
}

}  // namespace

// Runs as an update handler until the level is in. A progress of 0.5 is reported as 50. `Loaded`
// makes sure that the step to `OnSceneLoaded` is taken once.
void GameScene::OnSenceLoading() {
    ReportProgress(engine::ToInt(SceneManager::Instance().LoadingSenceAsync->progress * 100));
    if (engine::Levels::IsLoading() || Loaded) return;
    Loaded = true;
    MainManager::Instance().OnUpdateDelegateEvent.Remove(this, &GameScene::OnSenceLoading);
    OnSceneLoaded();
}

void GameScene::OnSceneLoaded() {
    const Vec3 size = GetSenceBounds().Size();
    SceneWidth = size.x;
    // The height of the scene is its depth along z; y plays no part.
    SceneHeight = size.z;
    AddSceneEventListent();
    MainManager::Instance().StartRoutine(BuildScene());
}

void GameScene::AddSceneEventListent() {
    MainManager& main = MainManager::Instance();
    SceneManager& switcher = SceneManager::Instance();
    main.OnUpdateDelegateEvent.Add(this, &GameScene::Update);
    main.OnFixedUpdateDelegateEvent.Add(this, &GameScene::OnFixedUpdate);
    switcher.OnReceiveServerDataDelegate.Add(this, &GameScene::OnReceiveServerData);
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Add(this, &GameScene::OnMainRoleInfoUpdate);
    // Scenes of other types do not follow monsters or conjuring.
    if (senceType != kWithMonsters) return;
    switcher.OnAddMonsterDelegateEvent.Add(this, &GameScene::OnAddMonster);
    switcher.OnMonsterBeginDeathDelegateEvent.Add(this, &GameScene::OnMonsterBeginDeath);
    switcher.OnRemoveMonsterDelegateEvent.Add(this, &GameScene::OnRemoveMonster);
    switcher.OnPlayerConjureDelegateEvent.Add(this, &GameScene::OnPlayerConjure);
}

// Covers the loading handler and the monster events whatever the stage or type of the scene, so it
// can be called before loading has ended.
void GameScene::RemoveSceneEventListent() {
    MainManager& main = MainManager::Instance();
    SceneManager& switcher = SceneManager::Instance();
    main.OnUpdateDelegateEvent.Remove(this, &GameScene::OnSenceLoading);
    main.OnUpdateDelegateEvent.Remove(this, &GameScene::Update);
    main.OnFixedUpdateDelegateEvent.Remove(this, &GameScene::OnFixedUpdate);
    switcher.OnReceiveServerDataDelegate.Remove(this, &GameScene::OnReceiveServerData);
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Remove(this, &GameScene::OnMainRoleInfoUpdate);
    switcher.OnAddMonsterDelegateEvent.Remove(this, &GameScene::OnAddMonster);
    switcher.OnMonsterBeginDeathDelegateEvent.Remove(this, &GameScene::OnMonsterBeginDeath);
    switcher.OnRemoveMonsterDelegateEvent.Remove(this, &GameScene::OnRemoveMonster);
    switcher.OnPlayerConjureDelegateEvent.Remove(this, &GameScene::OnPlayerConjure);
}

Routine GameScene::BuildScene() {
    // The routine runs on the main object, which outlives the scene.
    const Shared<GameScene> keptAlive = engine::ShareOf(*this);
    const SceneManager& switcher = SceneManager::Instance();
    // The steps copy their entries up front, since the dictionaries can change during the frames
    // between them. In a scene with monsters, one added meanwhile comes in through its event.
    std::vector<Handler<>> steps;
    for (const auto& entry : switcher.PlayerDic) steps.emplace_back(this, [this, entry] { OnAddPlayer(entry.second); });
    for (const auto& entry : switcher.MonsterDic) {
        steps.emplace_back(this, [this, entry] { OnAddMonster(entry.second); });
    }
    for (const auto& entry : switcher.NPCDic) steps.emplace_back(this, [this, entry] { OnAddNPC(entry.second); });

    // The percentage starts over here: the level load has already counted up once.
    ReportProgress(0);
    const int total = static_cast<int>(steps.size());
    for (int done = 1; done <= total; ++done) {
        steps[done - 1]();
        // Three steps report 33, 66 and 100. With no steps the loop is skipped, so nothing is
        // divided by 0.
        ReportProgress(done * 100 / total);
        co_await Wait::Frame();
    }
    ReportProgress(99);
    Initialize();
    OnBuildSceneCompleted();
    // Cleared only now, after `Initialize` and `OnBuildSceneCompleted`, so that both have run
    // before data is taken in again.
    NetManager::Instance().StopReciveData = false;
    ReportProgress(100);
    co_await Wait::Frame();
}

void GameScene::Dispose() {
    // Goes first so that no event reaches the scene while its characters and objects are being
    // taken apart.
    RemoveSceneEventListent();
    IsAlive = false;
    DisposeWindows();
    DisposeCharacters();
    // The list is emptied before the first object is destroyed, so the member no longer refers to
    // any of them.
    for (const Ref<Node>& object : std::exchange(sceneObjectLists, {})) ResourcesManager::DestorySceneObject(object);
    ShowLoading(false);
    ResourcesManager::Instance().ClearTemplates();
}

void GameScene::DisposeCharacters() {
    for (Characters* characters : {&PlayerDic, &MonsterDic, &NPCDic, &RobotDic}) {
        for (const Ref<Character>& character : characters->Values()) DestroyCharacter(character);
        characters->Clear();
    }
}

// Needs both a node named "SenceBackground" and a renderer on it; if either is missing, a flat
// default box stands in.
engine::Bounds GameScene::GetSenceBounds() const {
    const Ref<Node> background = Node::FindInScene("SenceBackground");
    const Ref<engine::Renderer> renderer = background ? background->Get<engine::Renderer>() : nullptr;
    return renderer ? renderer->WorldBounds() : engine::Bounds{{}, {kDefaultExtent, 0, kDefaultExtent}};
}

Ref<Node> GameScene::AddSenceItem(const std::string& path, Vec3 position, Vec3 rotation, Vec3 scale) {
    const Ref<Node> object = ResourcesManager::Instance().InstantiateTemplate(path, position, rotation, scale);
    // A wave challenge makes monsters without end.
    std::erase_if(sceneObjectLists, [](const Ref<Node>& each) { return !each; });
    sceneObjectLists.push_back(object);
    return object;
}

// Searches depth first, `check` itself included, and returns the first match. An inactive node
// hides its whole subtree.
Ref<Node> GameScene::GetChildrenObject(Node& check, std::string_view name) {
    if (!check.IsActive()) return {};
    if (check.name == name) return check;
    for (int i = 0; i < check.ChildCount(); ++i) {
        if (const Ref<Node> found = GetChildrenObject(check.Child(i), name)) return found;
    }
    return {};
}

void GameScene::SendDataToServer(uint16_t cmd, Shared<BaseCommand> data) {
    NetManager::Instance().SendData(cmd, std::move(data));
}

void GameScene::GetHttpData(const std::string& action) { NetManager::Instance().GetData(action); }

// Own and other players share one dictionary, as do monsters and other elements. Further types
// give none, so `NPCDic` and `RobotDic` are not searched here.
Ref<Character> GameScene::GetCharacter(CharacterType type, int id) const {
    switch (type) {
        case CharacterType::PLAYER:
        case CharacterType::OTHER_PLAYER: return PlayerDic.Get(id);
        case CharacterType::MONSTER:
        case CharacterType::OTHER_ELEMENT: return MonsterDic.Get(id);
        default: return {};
    }
}

void GameScene::OnResultLost() { SceneManager::Instance().EnterHomeScence(); }

// Needs `CurArea` to be set, as its text gives the start position.
void GameScene::AddMainPlayer() { AddMainPlayer(VectorUtils::ParseExact(CurArea->playerPos)); }

// The id may belong to a monster or a robot, so both dictionaries are tried. One that lacks it
// yields an empty reference, which `DestroyCharacter` passes over.
void GameScene::OnRemoveMonster(int id) {
    for (Characters* characters : {&MonsterDic, &RobotDic}) {
        DestroyCharacter(characters->Get(id));
        characters->Remove(id);
    }
}

// The monster leaves the dictionary at once but is not destroyed here; what follows is left to
// `OnDie`. From then on `GetCharacter` no longer finds it.
void GameScene::OnMonsterDeath(int id) {
    if (const Ref<Character> monster = MonsterDic.Get(id)) monster->OnDie();
    MonsterDic.Remove(id);
}

}  // namespace QelGameBaseScene
