/*
 * Runs a living thing in the scene: its record, skills, weapon, buffs, hits and death. A hit
 * enters at OnBeHiter, which may start a reaction in _skillHit and add a buff; OnBleed then stores
 * the HP left and calls OnDie if none remains. EachFrame has the buffs checked, and the record's
 * removeEvent leads to RemoveBuff. That method and the two skills ask for movement and input back
 * through UnLockEvent. Set the animation controller before OnStarted and AdoptState, as both pass
 * it on.
 */
#include "game/base/character/character.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/battle_kit.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/base_skill.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/window_base.hpp"
#include "game/data/state/skill_manager.hpp"

namespace nightreap {
namespace {

// Measured to either side, so the cone is 30 degrees wide.
constexpr float kAimDegrees = 15;
constexpr float kBuffStepSeconds = 1;

bool StopsMovement(const SkillVo& skill) {
    return skill.Type == BuffKind::kRooted || skill.Type == BuffKind::kRootedWithDef ||
           skill.Type == BuffKind::kRootedWithDodge;
}

// Drops the height but keeps the length, so two points one above the other give zero.
Vec3 FlatDirection(Vec3 from, Vec3 to) { return {to.x - from.x, 0, to.z - from.z}; }

}  // namespace

void Character::OnCreated() {
    Node& node = Host();
    skinnedMeshRenderer = node.GetAllInTree<engine::SkinnedMeshRenderer>();
    CreateFire();
    node.Add<CharacterTran>().character = this;
    mBoxCollider = Get<engine::BoxCollider>();
    if (mBoxCollider) mBoxCollider->SetEnabled(true);
    if (const Ref<Node> headPoint = node.Find("headText")) CreateOverhead(*headPoint);
    serverPos = node.Position();
    tr = node;
}

void Character::CreateFire() { fireTrans = Node::Create("fireTrans", Host()); }

void Character::OnStarted() {
    if (isShowBirth) DoBirth();
    InitSkill();
}

void Character::InitSkill() {
    BattleKit& kit = Socket<BattleKit>::Get();
    _skillAct = kit.AddActSkill(Host());
    _skillHit = kit.AddHitSkill(Host());
    for (const Ref<BaseSkill>& skill : {_skillHit, _skillAct}) {
        if (_animationContrl) skill->animator = _animationContrl->Animator();
        skill->unLockEvent = {this, &Character::UnLockEvent};
    }
}

void Character::EachFrame() {
    OnUpdateDelegate();
    const float now = engine::Time::Now();
    // A positive hitColorTime marks a running tint. Resetting it makes TintBody run once and not
    // in each later frame.
    if (hitColorTime > 0 && now > hitColorTime) {
        hitColorTime = kNoTint;
        TintBody(Color());
    }
    // After a check at 10.0 s, the next comes in the first frame at or after 11.0 s.
    if (isHadBuff && now >= _buffTime + kBuffStepSeconds) {
        _buffTime = now;
        CheckBuff();
    }
}

void Character::Destroy() {
    Cancel(&Character::ShowPopuText);
    DestroyOverhead();
    SenceObject::OnDestroyed();
}

void Character::WhenDestroyed() {
    // The widgets live under the HUD, so a level load would leave them behind.
    DestroyOverhead();
    SenceObject::WhenDestroyed();
}

void Character::SetDataVo(Shared<LiveThingVo> dataVo) {
    _dataVo = std::move(dataVo);
    if (!_dataVo) return;
    _dataVo->removeEvent = {this, &Character::RemoveBuff};
    // A lambda, because OnBleed has a second parameter that a bare method pointer would need to be
    // given.
    _dataVo->hitEvent = {this, [this](const Shared<HitedVo>& hit) { OnBleed(hit); }};
    _dataVo->addHpEvent = {this, &Character::AddHp};
    _dataVo->character = this;
}

// A character without a record counts as dead.
bool Character::IsDeath() const { return !_dataVo || _dataVo->hp() <= 0; }

bool Character::InView() const {
    const Ref<engine::Renderer> renderer = Get<engine::Renderer>();
    return renderer && renderer->IsSeen();
}

void Character::SetAnimationCtrl(Shared<BaseAnimationCtrl> controller) {
    _animationContrl = std::move(controller);
    if (_animationContrl) _animationContrl->Initialize(*this);
}

void Character::AdoptState(BaseCharacterState& state) {
    state.owner = this;
    // Taken once: a later SetAnimationCtrl does not reach the states adopted before it.
    state.animationContrl = _animationContrl;
    mCharacterStateList.emplace_back(state);
}

// The speed is a share of the remaining turn and not an angle: 0.1 covers a tenth of it in this
// call.
void Character::RotateTo(Vec3 targetPosition, Vec3 pos, float speed) {
    const Vec3 direction = FlatDirection(pos, targetPosition);
    if (engine::NearlyEqual(direction, {})) return;
    Host().SetRotation(engine::Slerp(Host().Rotation(), engine::LookRotation(direction), speed));
}

bool Character::IsAiming(Vec3 targetPosition) const {
    const Vec3 direction = engine::Normalized(FlatDirection(Host().Position(), targetPosition));
    return engine::Angle(direction, Host().Forward()) < kAimDegrees;
}

// Counts each request, and grants them all once neither a buff nor the attack skill holds the
// character. Two requests during a root only raise the count; a third after it unlocks three
// times. Nothing here retries by itself, so a held request waits for the next one.
void Character::UnLockEvent() {
    ++owedUnlocks_;
    if ((_dataVo && _dataVo->HasStopMove()) || (_skillAct && _skillAct->islock())) return;
    // The count is zeroed before the loop, so a request raised from inside it starts a fresh
    // count.
    for (int owed = std::exchange(owedUnlocks_, 0); owed > 0; --owed) {
        LockMove(false);
        UnLockPlayerInput(InputType::ALL);
    }
}

void Character::StopFire() {
    if (isInFire && _skillAct) _skillAct->Stop();
}

Shared<SkillVo> Character::LookUpSkill(int skillId, int level) {
    _skillVo = SkillManager::Instance().GetSkillVOByTypeId(skillId);
    // The level goes into the record itself, where later users of that record find it.
    if (_skillVo) _skillVo->level = level;
    return _skillVo;
}

void Character::UserSkill(int skillId, int level) { UserSkill(LookUpSkill(skillId, level)); }

void Character::UserSkill(const Shared<SkillVo>& skill) {
    if (skill && _skillAct && !_skillAct->playing) _skillAct->UseSkill(skill);
}

void Character::PassiveAct(const Shared<SkillVo>& skill) {
    if (_skillAct) _skillAct->Passive(skill);
}

void Character::PassiveHit(const Shared<SkillVo>& skill) {
    if (_skillHit) _skillHit->Passive(skill);
}

void Character::SendBeHit(Ref<Character> hiter, int skillId) {
    SendHitTarget(hiter, skillId, FLIGHT_TYPE::PLAYER_BE_HIT);
}

void Character::SwitchWeapon(int id) {
    InitWeaponData();
    const Shared<BaseWeapon> weapon = SceneManager::Instance().WeaponManager->GetWeaponById(id);
    if (!weapon) return;
    // The old weapon is unloaded before the new one sets up the character. If the Id is the one
    // already held, the current weapon object stays and the one just fetched is dropped.
    if (_currentWeapon) {
        if (_currentWeapon->Id == weapon->Id) return;
        _currentWeapon->UnLoad();
    }
    _currentWeapon = weapon;
    weapon->Initialize(*this);
    weapon->OnLoad();
}

void Character::AddBuffer(int skillId, int level) {
    if (const Shared<SkillVo> skill = LookUpSkill(skillId, level)) AddBuffer(skill);
}

void Character::AddBuffer(const Shared<SkillVo>& skill, bool is25) {
    // Read before AddBuff, because the new buff may itself count as a stop. A root that arrives
    // while the character is already held does not lock it again.
    const bool wasHeld = _dataVo->HasStopMove();
    if (const Shared<SkillLevelVo> values = skill->levelVo()) {
        const auto buff = Make<BufferVO>();
        buff->skillvo = skill;
        buff->levelVo = values;
        buff->skillid = skill->Id;
        // The flag changes only the stored buff's type; the movement lock below still goes by the
        // skill's own Type.
        buff->type = is25 ? BuffKind::kEverything : skill->Type;
        buff->gettime = engine::Time::Now();
        buff->time = skill->EffectCd;
        _dataVo->AddBuff(buff);
        CreateBuffEffect(skill);
        isHadBuff = true;
    }
    if (StopsMovement(*skill) && !wasHeld) LockMove(true);
}

void Character::RemoveBuff(const Shared<SkillVo>& skill) {
    if (!skill || !tr) return;
    GetEffectMsg(skill);
    if (_buffEffectVO) {
        if (const Ref<Node> effect = tr->Find(_buffEffectVO->name)) Socket<BattleKit>::Get().StopEffect(*effect);
    }
    // Goes through UnLockEvent and not LockMove, so that another buff still holding the character
    // delays the release.
    if (_buffEffectVO || StopsMovement(*skill)) UnLockEvent();
}

void Character::CheckBuff() {
    // The local handle keeps the record alive through the call, even if a callback gives the
    // character another one.
    if (const Shared<LiveThingVo> record = _dataVo) record->CheckBuff();
}

void Character::OnBeHiter(const Shared<SkillVo>& skill, const Shared<HitedVo>& hitedVo) {
    if (skill) {
        // Only a hit that does damage and leaves some HP causes a reaction; at 0 HP, OnBleed goes
        // on to the death.
        if (hitedVo->hitedhp > 0 && hitedVo->damage > 0) {
            if (skill->HitIDs != 0) ReactToHit(skill);
            if (_dataVo) _dataVo->BeHitBy(skill->Id);
        }
        // Needs no damage, and runs before OnBleed, so even a fatal hit adds its buff first.
        if (skill->Type != 0 && skill->Target != 0) AddBuffer(skill);
    }
    OnBleed(hitedVo);
}

void Character::ReactToHit(const Shared<SkillVo>& skill) {
    // A character can be hit in the step in which it appears, before it has its skills.
    if (!_skillAct || !_skillHit) return;
    // The running action is broken off even if the next check then refuses the reaction.
    if (_skillAct->playing && _skillAct->interrupt()) StopFire();
    if (_skillHit->playing && !_skillHit->Interrupt(skill->Id)) return;
    _skillHit->playing = true;
    _skillHit->UseSkill(skill);
}

void Character::OnBleed(const Shared<HitedVo>& hitedVo, bool isPlayer) {
    if (!hitedVo || !_dataVo) return;
    // The value is the HP left and not the damage: -20 is stored as 0 and leads to OnDie.
    _dataVo->SetHp(std::max(hitedVo->hitedhp, 0));
    ShowHit(*hitedVo, isPlayer);
    if (hitedVo->hitedhp <= 0) OnDie();
}

void Character::OnDie() {
    // Ends the buff checks in EachFrame.
    isHadBuff = false;
    ShowProgressBar(false);
    if (_characterHeadHUD) _characterHeadHUD->Host().SetActive(false);
    // Cleared before the Stop below, which raises this event and would otherwise ask to unlock a
    // dying character.
    if (_skillHit) _skillHit->unLockEvent = nullptr;
    if (_skillAct) _skillAct->OnDie();
    if (_skillHit) _skillHit->Stop();
    if (_dataVo) _dataVo->Die();
    if (mBoxCollider) mBoxCollider->SetEnabled(false);
}

void Character::OnEndDie() { SceneManager::Instance().RemoveMonster(Id); }

void Character::OnCancelCollect() {
    isCollect = false;
    ShowProgressBar(false);
}

}  // namespace nightreap
