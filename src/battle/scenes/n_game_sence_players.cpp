// The player, the friend robots, other players and NPCs.
#include "battle/ai/friend_ai_controller.hpp"
#include "battle/ai/player_ai_controller.hpp"
#include "battle/characters/bystanders.hpp"
#include "battle/characters/other_player_character.hpp"
#include "battle/characters/player_character.hpp"
#include "battle/maths/tile_util.hpp"
#include "battle/scenes/fighter_ai.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/fight/joystick.hpp"

namespace nightreap {
namespace {

// Replaces the height of the tile's centre for figures that are placed by tile.
constexpr float kStandingHeight = 0.01f;
constexpr float kFriendSpacing = 3;
constexpr size_t kMostNPCs = 4;
constexpr float kNPCScale = 15;

// Fractions are cut off before the lookup, so 34.9 still means tile 34, and the figure stands at
// that tile's centre.
Vec3 OnTile(float x, float y) {
    const Vec3 centre = TileUtil::changeTileToPixs(std::trunc(x), std::trunc(y));
    return {centre.x, kStandingHeight, centre.z};
}

/// In a fight a VIP glows.
Shared<RoleVO> LookOf(const PlayerBaseVo& player) {
    Shared<RoleVO> role = RoleUtils::LookOf(player);
    role->isVip = player.isVip();
    return role;
}

// A gun id without a goods record falls back to `SUB_TYPE_100`, so `SwitchWeapon` still gets a
// kind.
int GunKindOf(const PlayerBaseVo& player) {
    const Shared<GoodsBasic> gun = GoodsListManage::Instance().getBasicGood(player.gunBodyId);
    return gun ? gun->subtype : GoodsType::SUB_TYPE_100;
}

}  // namespace

// Files the character under its `Id`, which must be set by then, and destroys an earlier holder of
// that id unless it is already leaving. Enlist a character just once: the one found is destroyed
// without a check that it is a different one.
void NGameSence::Enlist(Characters& characters, Character& character) {
    if (const Ref<Character> earlier = characters.Get(character.Id); earlier && !earlier->IsLeaving()) {
        earlier->Destroy();
    }
    characters.Set(character.Id, character);
}

// Sets look and pose only. Tag, layer and character component are up to the caller, since they
// differ between the player and others.
Node& NGameSence::PlaceFigure(const PlayerBaseVo& record, Vec3 position) const {
    Node& body = *RoleUtils::CreateRole(LookOf(record));
    body.SetLocalPose(position, engine::Euler({}), Vec3(scale));
    return body;
}

// Serves both the first entry and a restart, so it clears what an earlier player left: the body,
// the trial gun and the state of panel and joystick. Both HUD parts must already exist.
void NGameSence::AddMainPlayer(Vec3 position) {
    SceneManager::Instance().isDeath = false;
    if (Player && !Player->IsLeaving()) Player->Destroy();
    // The record of a revived player never had the trial gun's values.
    ForgetTrialGun();
    const Shared<PlayerBaseVo> record = RoleManager::Instance().TakeForFight();
    RoleManager::Instance().ResetPlayerData();
    mControlPanelWindow->ResetPlayerInfoBar();

    Node& body = PlaceFigure(*record, position);
    body.tag = Tags::PLAYER;
    body.SetLayerOfTree(LayerType::LayerPlayer);
    auto& player = body.Add<PlayerCharacter>();
    // The list begins again with this player alone; `AddFriend` appends the robots.
    BaseAIController::playerList() = {player};
    player.SetDataVo(record);
    record->LType = LiveThingType::Player;
    player.CharacterType = CharacterType::PLAYER;
    player.SwitchWeapon(GunKindOf(*record));
    player.Id = record->id;
    Enlist(PlayerDic, player);
    Player = player;

    mJoystick->HideCD();
    mJoystick->ResetSkill();
    player.mPlayerAIController = AddFighterAI<PlayerAIController>(player, *record, static_cast<float>(record->speed));
    // Starts locked, whereas a friend's controller is unlocked as soon as it is set up.
    player.mPlayerAIController->Lock();
    mControlPanelWindow->PlayerShow();
}

// Deaths of friends and other players don't reach the control panel.
void NGameSence::OnPlayerDeath(int id) {
    if (id == RoleManager::Instance().roleBaseInfo()->id) mControlPanelWindow->OnPlayerDeath();
}

// The player's own id is ignored. A player already in `PlayerDic` is just moved: look, gun and
// record stay as they are, and `otherPlayer` still points to the last one made. A new one is
// built, armed and then enlisted.
void NGameSence::OnAddPlayer(Shared<PlayerBaseVo> playerVo) {
    if (playerVo->id == RoleManager::Instance().roleBaseInfo()->id) return;
    const Vec3 position = OnTile(playerVo->x, playerVo->y);
    if (const Ref<Character> known = PlayerDic.Get(playerVo->id)) return known->Host().SetPosition(position);

    Node& body = PlaceFigure(*playerVo, position);
    body.name = fmt::format("other_player_{}", playerVo->id);
    // Others count as monsters at first; `AddFriend` changes tag and layer for those on the
    // player's side.
    body.tag = Tags::MONSTER;
    otherPlayer = body.Add<OtherPlayerCharacter>();
    otherPlayer->CharacterType = CharacterType::OTHER_PLAYER;
    otherPlayer->NickName = playerVo->name;
    otherPlayer->Id = playerVo->id;
    otherPlayer->SetDataVo(playerVo);
    otherPlayer->SwitchWeapon(GunKindOf(*playerVo));
    Enlist(PlayerDic, *otherPlayer);
}

// Needs `Player`, whose enemies the robots take over.
void NGameSence::AddFriend() {
    const Vec3 start = VectorUtils::String2Vet3(CurArea->playerPos);
    for (const Shared<PlayerBaseVo>& record : FriendManager::Instance().FightFriends) {
        if (!record) continue;
        record->x = start.x;
        record->y = start.z;
        OnAddPlayer(record);
        const Ref<OtherPlayerCharacter> robot = PlayerDic.Get(record->id).As<OtherPlayerCharacter>();
        // A robot that already has a controller was set up before and doesn't get a second. The
        // cast gives null for a character of another kind, such as the player himself.
        if (!robot || robot->playerAIController) continue;
        // Must come before `AddFighterAI`, which copies these values into the controller.
        robot->EnmenyLayer = Player->EnmenyLayer;
        robot->EnmenyTag = Player->EnmenyTag;
        robot->Host().SetLayerOfTree(engine::LayerNamed(Layers::ROBOT));
        // The player's tag lets a robot open the exit gate, while its own layer still lets enemy
        // masks tell it from the player.
        robot->Host().tag = Tags::PLAYER;

        auto& ai = AddFighterAI<FriendAIController>(*robot, *record, robot->moveSpeed());
        // With a follow distance of 5 and an attack distance of 8, the robot traces up to 13.
        ai.traceDistance = FriendManager::followDistance + ai.attackDistance;
        ai.followTarget = Player;
        ai.UnLock();
        robot->playerAIController = ai;
        BaseAIController::playerList().emplace_back(robot);
    }
}

// Puts the robots on one point, 3 units to the right of the area's start. From (10, 0, 4), with
// right as (1, 0, 0), that is (13, 0, 4). Without a player, the engine's own right direction is
// used.
void NGameSence::MoveFriend() {
    const Vec3 beside = VectorUtils::String2Vet3(CurArea->playerPos) +
                        kFriendSpacing * (Player ? Player->Host().Right() : engine::kRight);
    for (const Shared<PlayerBaseVo>& record : FriendManager::Instance().FightFriends) {
        if (const Ref<Character> robot = record ? PlayerDic.Get(record->id) : nullptr)
            robot->Host().SetPosition(beside);
    }
}

void NGameSence::ClearRobot() {
    // The dictionary is emptied before the robots are destroyed, so nothing that runs during
    // `Destroy` finds them in it. Friend robots live in `PlayerDic` and are not touched.
    for (const Ref<Character>& robot : std::exchange(RobotDic, {}).Values()) {
        if (robot) robot->Destroy();
    }
}

void NGameSence::OnAddNPC(Shared<NPCVo> nPCVo) {
    if (NPCDic.size() >= kMostNPCs) return;
    // A second call with a known id takes that NPC away instead of adding another.
    if (Ref<Character>* known = NPCDic.Find(nPCVo->id)) {
        if (const Ref<Character> npc = std::exchange(*known, nullptr)) npc->Destroy();
        return;
    }
    const Ref<Node> body =
        AddSenceItem(ResourcesManager::NPC_Template_Path + "/1002",
                     OnTile(static_cast<float>(nPCVo->x), static_cast<float>(nPCVo->y)), {}, Vec3(kNPCScale * scale));
    if (!body) return;
    body->name = fmt::format("NPC_{}", nPCVo->id);
    body->tag = Tags::NPC;
    auto& npc = body->Add<NPCCharacter>();
    npc.NickName = nPCVo->name;
    npc.Id = nPCVo->id;
    Enlist(NPCDic, npc);
}

}  // namespace nightreap
