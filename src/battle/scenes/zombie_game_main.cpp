/*
 * Drives the game from the title onwards by holding the current scene and replacing it on request.
 * Start-up puts the title scene in place directly, while later changes go through SwitchTo, which
 * stores the new scene and its id and then starts the load. InitData reads the tables in a routine
 * spread over frames, and isInitData keeps a finished load from being repeated. Start-up and table
 * loading both run under the start-up failure guard, and a table that fails ends the loading
 * there.
 */
#include "battle/scenes/zombie_game_main.hpp"

#include "app/update/start_up_failures.hpp"
#include "battle/characters/n_weapon_manager.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/home/home_scene.hpp"
#include "battle/home/open_function_manager.hpp"
#include "battle/scenes/arena_scene.hpp"
#include "battle/scenes/challenge_scene.hpp"
#include "battle/scenes/new_step_scene.hpp"
#include "battle/start/create_role_scene.hpp"
#include "battle/start/login.hpp"
#include "battle/start/start_sence.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_manager.hpp"
#include "game/base/runtime/local_day.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/act_hit_manager.hpp"
#include "game/data/config/bet_goods_config.hpp"
#include "game/data/config/buff_effect_manager.hpp"
#include "game/data/config/coefficient.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/config/message_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/config/type2_skill_id_manager.hpp"
#include "game/data/config/word_filter.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/sociaty_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "net/net_manager.hpp"

namespace nightreap {
namespace {

constexpr int kCreateRoleSceneId = 100002;

template <class... Managers>
constexpr auto LoadersOf() {
    // The plus turns each lambda into a plain function pointer, which gives the array a single
    // element type. The array keeps the order of the template arguments, so their order is the
    // loading order, and no manager is touched before its entry is called.
    return std::array{+[] { Managers::Instance().InitData(); }...};
}

/// What is loaded after the goods, one a frame.
constexpr auto kTableLoaders =
    LoadersOf<WordFilter, ActHitManager, DropManager, EquipManager, SociatyManager, BuffEffectManager, BetGoodsConfig,
              RoleBasicConfig, Coefficient, OpenFunctionManager, MapManager, SkillManager, NewStepManager, TaskManager,
              MonsterManager, SoundsManager, Type2SkillIdManager, DialyCheckManager, ShopManager>();

void ReportProgress(int percent) { SceneManager::Instance().LoadingSenceProgres(TextOf("InitData"), percent); }

// A type without a case of its own becomes an ordinary battle, so a new kind of scene needs an
// entry here or it will open as a fight.
Shared<GameScene> MakeScene(int type) {
    switch (type) {
        case GameSenceType::START_SENCE: return Make<StartSence>();
        case GameSenceType::CITY_SENCE: return Make<HomeScene>();
        case GameSenceType::ARENA_SENCE: return Make<ArenaScene>();
        case GameSenceType::CHALLENGE_SENCE: return Make<ChallengeScene>();
        case GameSenceType::NEW_STEP_SENCE: return Make<NewStepScene>();
        default: return Make<NGameSence>();
    }
}

}  // namespace

REGISTER_COMPONENT(ZombieGameMain);

void ZombieGameMain::OnInitialize() {
    Tolvane::StartUpFailures::Instance().Guard([&] {
        SceneManager& switcher = SceneManager::Instance();
        HUDManager::Instance().LOADING_TEXT_DEFUALT = MessageManager::LOADING_TEXT_DEFUALT;
        NetManager::Instance().HTTP_CMD_URL.clear();
        switcher.WeaponManager = Make<NWeaponManager>();
        MainManager::OnInitialize();
        LocalDay::Instance().OnDayTurned.Add(this, &ZombieGameMain::OnDayTurned);

        // The first level is the title's, so nothing needs loading.
        switcher.CurrentSence = CurentSence = Make<StartSence>();
        CurentSence->OnSceneLoaded();
        SoundGlobalManager::Instance().Start(Host(), AudioObj);
    });
}

void ZombieGameMain::OnDayTurned() {
    // The server builds what is shown for a day at the login: the check-in calendar, the limited city's maps of the
    // weekday and the renewed daily tasks. A game that runs on past midnight logs in again, as a new start would.
    if (SceneManager::Instance().isLogin) SendLogin();
}

// With the tables already in memory the event is raised within this call; otherwise it comes some
// frames later, at the end of LoadTables.
void ZombieGameMain::InitData() {
    if (isInitData) return OnDataInited();
    StartRoutine(LoadTables());
}

// Each wait gives the loading screen a frame to draw the progress reported before it. The bar goes
// from 0 to 10, to 50 after the goods, and stays there through the remaining tables until 100.
Routine ZombieGameMain::LoadTables() {
    ReportProgress(0);
    co_await Wait::Frame();
    ReportProgress(10);
    Tolvane::StartUpFailures& failures = Tolvane::StartUpFailures::Instance();
    if (!failures.Guard([] { GoodsListManage::Instance().InitData(); })) co_return;
    ReportProgress(50);
    for (const auto load : kTableLoaders) {
        co_await Wait::Frame();
        // Leaving here keeps isInitData false and does not raise OnDataInited, so a later InitData
        // starts again from the first table.
        if (!failures.Guard(load)) co_return;
    }
    ReportProgress(100);
    co_await Wait::Frame();
    // Set before the event, so that handlers already find the tables marked as loaded.
    isInitData = true;
    OnDataInited();
}

// The room for creating a role is described here in code and entered in senceDic on the first
// visit; later visits keep that entry. CurSceneInfoVo gets a record of its own, and has to be in
// place before SwitchTo starts the load.
void ZombieGameMain::ShowCreateRoleScene() {
    SceneManager& switcher = SceneManager::Instance();
    const SceneInfoVo room{.id = kCreateRoleSceneId, .resId = "createrole"};
    if (!switcher.senceDic.Contains(room.id)) switcher.senceDic.Set(room.id, Make<SceneInfoVo>(room));
    switcher.CurSceneInfoVo = Make<SceneInfoVo>(room);
    SwitchTo(room.id, Make<CreateRoleScene>());
}

// Expects CurSceneInfoVo to describe the wanted level already, as Logout arranges before it calls
// this.
void ZombieGameMain::OnEntedSence(int senceId, int type) { SwitchTo(senceId, MakeScene(type)); }

void ZombieGameMain::Logout() {
    SceneManager::Instance().CurSceneInfoVo = Make<SceneInfoVo>(SceneInfoVo{.resId = "login"});
    OnEntedSence(0, GameSenceType::START_SENCE);
}

// The scene and its id are replaced before LoadSence, so the load starts with the new pair in
// place.
void ZombieGameMain::SwitchTo(int senceId, Shared<GameScene> scene) {
    CurentSence = std::move(scene);
    CurentSenceId = senceId;
    LoadSence();
}

void ZombieGameMain::Describe(engine::Fields& field) {
    MainManager::Describe(field);
    // Nothing else in this class assigns AudioObj, and OnInitialize passes it to the sound
    // manager.
    field("AudioObj", AudioObj);
}

}  // namespace nightreap
