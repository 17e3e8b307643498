// The guns and skills that a new player may try.
#include "battle/drops/drop_kinds.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "game/base/character/character.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/drops/drop_utils.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/items/trial_gun.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/models/weapon_utils.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/habits/captions.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

constexpr int kGunCarrier = MonsterType::TYPE6;
constexpr int kSkillCarrier = MonsterType::TYPE7;
// Inclusive: a player of level 10 still gets trials, one of level 11 gets none.
constexpr int kLastTrialLevel = 10;
constexpr int kTrialDropTable = 10014;
constexpr int kLastGunItem = 30;
constexpr int kDropped = 1;
constexpr float kDroppedGunScale = 1.5f;

// Draws from the drop table, keeps the first item, and has the local server fit it with parts and
// skills. The part list must be stored before MakeTrialGun, which takes it as an argument. The
// model is built here and stays hidden until DropGun shows it.
void DrawGun(WeaponDropVO& trial) {
    trial.DropItem = DropUtils::GetDropVO(kTrialDropTable, kLastGunItem);
    const ItemVO& item = *trial.DropItem->items.at(0);
    const Shared<SCMD30012> fitted = LocalManager::Instance().MakeTryWeapon(item.goods_id);
    trial.partList = fitted->partList;
    trial.skillIdList = fitted->skillIdList;
    trial.weaponVo = MakeTrialGun(item.goods_id, item.star, trial.partList);

    Node& model = Node::Create("weapon");
    WeaponUtils::GetWeaponByVO(trial.weaponVo, model);
    model.SetActive(false);
    trial.weaponTr = model;
}

void DropGun(const WeaponDropVO& trial, Vec3 position) {
    Node& drop = *ResourcesManager::Instance().InstantiateDrop("jianqiang", position);
    drop.name = "weaponDropEffect";
    // The id is the trial's index in tryWeaponDic, the number by which TryWeaponDrop finds it
    // again.
    drop.Get<DropWeapon>()->dataId = trial.id;
    Node& model = *trial.weaponTr;
    model.SetParent(drop);
    model.SetPosition(drop.Position() + engine::kUp);
    model.SetLocalScale(Vec3(kDroppedGunScale));
    model.SetActive(true);
}

}  // namespace

// Prepares one trial for each carrier listed in the map's areas: a row of type 6 with num 3 adds
// three guns. The monster is looked up at level 1 because nothing but its Type is read here.
void NGameSence::MakeTryEquip() {
    if (RoleManager::Instance().roleBaseInfo()->level > kLastTrialLevel) return;
    for (const Shared<AreaVO>& area : CurMapVO->areas) {
        for (const Shared<AreaMonsterVO>& row : area->monsters) {
            const Shared<MonsterVo> monster = MonsterManager::Instance().GetMonsterVo(row->id, 1);
            if (!monster || (monster->Type != kGunCarrier && monster->Type != kSkillCarrier)) continue;
            for (int i = 0; i < row->num; ++i) AddWeaponDrop(monster->Type);
        }
    }
}

void NGameSence::AddWeaponDrop(int type) {
    const auto trial = Make<WeaponDropVO>();
    // The size before the push is the index the trial will get. TryWeaponDrop relies on this, so
    // entries must not be removed or reordered while a drop can still be picked up.
    trial->id = static_cast<int>(tryWeaponDic.size());
    trial->type = type;
    if (type == kGunCarrier) {
        DrawGun(*trial);
    } else {
        trial->skill_Id = SkillManager::Instance().GetNRSkillByRandom();
    }
    tryWeaponDic.push_back(trial);
}

// Hands out the first trial of this type that has not been dropped, and nothing when they have run
// out. With guns at ids 0 and 2 and a skill at 1, the first gun carrier to die drops 0, the second
// drops 2 and a third drops nothing.
void NGameSence::WeaponDrop(Vec3 position, int type) {
    const auto next = std::ranges::find_if(tryWeaponDic, [&](const Shared<WeaponDropVO>& trial) {
        return trial->type == type && trial->status != kDropped;
    });
    if (next == tryWeaponDic.end()) return;
    WeaponDropVO& trial = **next;
    trial.status = kDropped;
    if (type == kSkillCarrier) {
        ResourcesManager::Instance().InstantiateDrop("skilldrop", position)->Get<DropSkillBox>()->dataId = trial.id;
        return;
    }
    DropGun(trial, position);
    if (NewStepManager::Instance().CheckNewStep(NEW_STEP::TRY_WEAPON, true)) StoAllAI(true);
}

void NGameSence::TryWeaponDrop(int id) {
    const Shared<WeaponDropVO> trial = tryWeaponDic.at(id);
    if (trial->type == kSkillCarrier) return mJoystick->TryTempSkill(trial->skill_Id);
    TakeTrialGun(trial);
}

// The gun being replaced is the current trial if there is one, otherwise the main weapon. It has
// to be read before ForgetTrialGun clears curTryWeapon; taking the main weapon's values off during
// a second trial would leave the first trial's values in the record.
void NGameSence::TakeTrialGun(const Shared<WeaponDropVO>& trial) {
    SwapGun(curTryWeapon ? curTryWeapon->weaponVo : EquipManager::Instance().GetMainWeapon(), trial->weaponVo, true);
    ForgetTrialGun();
    // Set after ForgetTrialGun, which would otherwise clear the new trial and destroy its timer.
    curTryWeapon = trial;
    ShowSceneMessage(TextOf("GET_TRY_WEAPON", {{"#", trial->weaponVo->basic()->goods_name}}), 0, 1);
    mControlPanelWindow->ShowTryTempWeapon(trial);
    trialTimer = ResourcesManager::Instance().InstantiateHUDObject("TryWeaponTimer");
    Player->ShowHeadText(trialTimer);
}

// Does nothing without a running trial, so it may be called at the end of any fight. ReStoreWeapon
// comes first because it reads curTryWeapon without a check.
void NGameSence::CheckTryEquip() {
    if (!curTryWeapon) return;
    ReStoreWeapon();
    ForgetTrialGun();
}

void NGameSence::ReStoreWeapon() { SwapGun(curTryWeapon->weaponVo, EquipManager::Instance().GetMainWeapon(), false); }

void NGameSence::ForgetTrialGun() {
    curTryWeapon = nullptr;
    ResourcesManager::DestorySceneObject(trialTimer);
    mControlPanelWindow->ShowTryTempWeapon(nullptr);
}

// Takes the held gun's values off the player's record and adds the next one's, then shows the net
// change over the fighter's head. If attack is 500 with 100 of it from the held gun, and the next
// gives 130, the record goes through 400 to 530. Either gun may be null, which skips its half.
void NGameSence::SwapGun(const Shared<EquipVO>& held, const Shared<EquipVO>& next, bool isGain) {
    const RoleManager& role = RoleManager::Instance();
    PlayerBaseVo& record = *role.roleBaseInfo();
    // A copy is needed: record refers to the live values, which the next two calls change, and the
    // difference is measured against this state.
    const Shared<PlayerBaseVo> before = role.CloneMainProperties();
    if (held) EquipUtils::RetPlayerProperty(record, *held, false);
    if (next) EquipUtils::RetPlayerProperty(record, *next, true);
    // The record is already right at this point. Without a fighter in the scene there is just no
    // look to change and no text to show.
    if (!Player) return;

    // With the gun slot empty the hands go back to the bare look that the fighter was made with.
    const Shared<EquipVO> look = next ? next : RoleUtils::LookOf(record)->weapon;
    look->sex = record.sex;
    RoleUtils::ChangeRole(look, Player->Host());
    Player->SwitchWeapon(next ? next->subtype : EquipManager::Instance().weaponType());
    for (const auto& [label, amount] : EquipUtils::MakeValueChangeDiff(*role.CloneMainProperties(), *before, isGain)) {
        Player->ShowPText(
            isGain ? "[33ff00]" + label + ":+" + amount + "[-]" : "[ff3300]" + label + ":" + amount + "[-]",
            "SmallTip");
    }
}

}  // namespace nightreap
