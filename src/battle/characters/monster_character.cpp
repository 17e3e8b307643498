/*
 * Brings a monster to life and carries out what its AI asks of it. Creation adds the states, the
 * AI and the physics parts, SetDataVo() takes the record, and OnStarted() needs both to tune the
 * AI and sort the skills. The capsule and the birthed flag hold back hits and buffs until birth()
 * runs, either at the start or when the timer of DoBirth() ends. After that, movement pushes the
 * rigid body, and attacks draw from the list of active skills.
 */
#include "battle/characters/monster_character.hpp"

#include "battle/ai/base_ai_controller.hpp"
#include "battle/characters/animation/monster_animation_ctrl.hpp"
#include "battle/characters/outfitting.hpp"
#include "battle/characters/states/character_move_state.hpp"
#include "battle/characters/states/monster_states.hpp"
#include "battle/effects/effect_manager.hpp"
#include "battle/skills/birth_skill.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/buff_effect_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/fight/kill_bold_panel.hpp"

namespace nightreap {
namespace {

constexpr float kBirthEffectSeconds = 3;
constexpr float kBossEyeHeight = 3;

}  // namespace

void MonsterCharacter::OnCreated() {
    nickNameColor = {1, 0, 0};
    const Shared<SceneInfoVo> scene = SceneManager::Instance().CurSceneInfoVo;
    // Without a city mapVO stays empty, and drop() then leaves no gold.
    if (const Shared<CityVO> city = MapManager::Instance().GetCityVOById(scene->cityId)) {
        mapVO = city->GetMapVo(scene->id);
    }
    SetAnimationCtrl(Make<MonsterAnimationCtrl>());
    Character::OnCreated();
    Host().SetLayer(engine::LayerNamed(Layers::MONSTER));
    EnmenyLayer = engine::MaskOf({Layers::PLAYER, Layers::ROBOT});
    EnmenyTag = Tags::PLAYER;

    AddState<MonsterHurtState>();
    AddState<MonsterAttackState>();
    AddState<MonsterDieState>();
    mEnemyMovementAI = AddState<BaseAIController>();
    body_ = Get<engine::RigidBody>();
    capsule = Get<engine::CapsuleCollider>();
    // Contacts and physics queries pass through the monster until birth() turns this on.
    capsule->SetEnabled(false);
    killBold = SceneWindow<KillBoldPanel>("KillBoldPanel");
}

void MonsterCharacter::SetDataVo(Shared<LiveThingVo> dataVo) {
    Character::SetDataVo(std::move(dataVo));
    most = _dataVo.As<MonsterVo>();
    // A record of another kind ends here with most empty. OnStarted() reads most directly, so a
    // MonsterVo has to be in place before it runs.
    if (!most) return;
    _dataVo->anti_1 = most->anti_1;
    _dataVo->anti_2 = most->anti_2;
    _dataVo->anti_3 = most->anti_3;
    _dataVo->anti_4 = most->anti_4;
    _dataVo->anti_5 = most->anti_5;
    _dataVo->anti_6 = most->anti_6;
    Height = most->Height;
}

void MonsterCharacter::OnStarted() {
    most->LType = LiveThingType::Monster;
    StartAI();
    if (const Ref<Character> player = CurrentScene()->Player) Host().LookAt(player->Host().Position());
    LearnSkills();
    Character::OnStarted();
    // With a birth show, the timer in DoBirth() makes this call instead.
    if (!isShowBirth) birth();
    AddBodyEffect();
}

void MonsterCharacter::StartAI() {
    BaseAIController& ai = *mEnemyMovementAI;
    ai.moveSpeed = moveSpeed();
    ai.traceDistance = most->TraceArea;
    ai.attackDistance = most->AttArea;
    ai.attackSpeed = most->AttSpeed;
    ai.EnmenyLayer = EnmenyLayer;
    ai.EnmenyTag = EnmenyTag;
    ai.UnLock();
    // A monster that cannot move is pinned, and loses the velocity it already had so that it does
    // not slide on.
    if (ai.canMove) return;
    body_->constraints = engine::kPinned;
    body_->velocity = {};
}

void MonsterCharacter::LearnSkills() {
    // Emptied first, so that a second start does not list a skill twice.
    SkillList.clear();
    for (const auto& [id, known] : most->skillDic) {
        const Shared<SkillVo> skill = SkillManager::Instance().GetSkillVOByTypeId(id);
        if (!skill) continue;
        // The level comes from the monster's own record. Active skills wait in SkillList for
        // DoAttack(), and the others go to the record as passive ones.
        skill->level = known->level;
        if (skill->ActType == kActiveSkill) {
            SkillList.push_back(skill);
        } else {
            most->AddPassiveSkill(skill);
        }
    }
}

void MonsterCharacter::AddBodyEffect() {
    if (most->Effect.empty() || most->Effect == "0") return;
    // The root is looked up first, so a body without one never creates an effect that has nothing
    // to hang on.
    const Ref<Node> root = Host().Find("B_root");
    const Ref<Node> glow = root ? ResourcesManager::Instance().InstantiateEffect(most->Effect) : nullptr;
    if (glow) glow->AttachTo(root);
}

void MonsterCharacter::DoBirth() {
    auto& show = Host().Add<BirthSkill>();
    // The event and the time are set before OnStart(), which can then rely on them. The timer
    // below uses the same Retime, so the monster becomes solid as the show ends.
    show.unLockEvent = {this, &Character::UnLockEvent};
    show.aniTime = most->Retime;
    show.OnStart();
    After(most->Retime, &MonsterCharacter::birth);
}

void MonsterCharacter::birth() {
    // One that died while it rose must not leave a solid body.
    if (!isinDie) capsule->SetEnabled(true);
    birthed = true;
}

float MonsterCharacter::moveSpeed() const { return most->Speed; }

float MonsterCharacter::relSpeed() const { return most->RelSpeed; }

void MonsterCharacter::DoMove(Vec3 target) {
    // The ratio fits the run clip to the ground speed: a speed of 3 with a RelSpeed of 2 gives
    // 1.5. RelSpeed must not be 0.
    _animationContrl->Move(AnimationValue::MOVE_TYPE_RUN, moveSpeed() / relSpeed());
    Node& node = Host();
    // The target is taken at the monster's own height, so that it turns without tilting.
    node.LookAt({target.x, node.Position().y, target.z});
    // Only the gap to the wanted velocity is pushed: wanting 4 while moving at 3 leaves 1, and at
    // full speed nothing is left. Sideways drift is cancelled in the same way. The vertical part
    // is dropped, so falling is not disturbed.
    const Vec3 missing = node.Forward() * moveSpeed() - body_->velocity;
    body_->AddAcceleration(Vec3(missing.x, 0, missing.z) * CharacterMoveState::kGrip);
}

void MonsterCharacter::LookTo(Vec3 point) {
    if (mCharacterMoveState) mCharacterMoveState->LookTo(point);
}

void MonsterCharacter::SetPosition(Vec3 newPosition) {
    // The move state's target goes along, or it would still name a point from before the jump.
    if (mCharacterMoveState) mCharacterMoveState->movementTarget = newPosition;
    Host().SetPosition(newPosition);
}

void MonsterCharacter::LockMove(bool isLock, Vec3 newPosition) {
    isLock ? mEnemyMovementAI->Lock() : UnLock();
    if (!mCharacterMoveState) return;
    isLock ? mCharacterMoveState->Lock() : mCharacterMoveState->UnLock();
    // A zero vector means that no position was given, and the old target stays.
    if (!engine::NearlyEqual(newPosition, {})) mCharacterMoveState->movementTarget = newPosition;
}

void MonsterCharacter::UnLock() { mEnemyMovementAI->UnLock(); }

Vec3 MonsterCharacter::LenardJones(Vec3 target, float size) const {
    // The height is masked out and the push falls with the squared distance. For a size of 10 it
    // is 0.5 at distance 1 and 0.125 at distance 2. Closer than about 0.02 the divisor becomes 4,
    // which keeps the push from growing without bound.
    const Vec3 away = (Host().Position() - target) * Vec3(1, 0, 1);
    const float falloff = engine::SquaredLength(away) * 20;
    return engine::Normalized(away) * size / (falloff > 0.01f ? falloff : 4);
}

std::array<Vec3, 3> MonsterCharacter::GetPath(Vec3 point) {
    return {Vec3(point.x, 1, point.z), Vec3(point.x, 2, point.z), Vec3(point.x, 0, point.z)};
}

void MonsterCharacter::DoAttack() {
    if (!SkillList.empty()) UserSkill(SkillList[engine::Random::Range(0, static_cast<int>(SkillList.size()))]);
}

void MonsterCharacter::OnFire(float rote) {
    if (mCharacterMoveState) mCharacterMoveState->AttackRoteTo(rote);
}

void MonsterCharacter::AddBuffer(const Shared<SkillVo>& skill) {
    // Buffs that arrive before birth() are dropped, not kept for later.
    if (skill && birthed) Character::AddBuffer(skill);
}

void MonsterCharacter::GetEffectMsg(const Shared<SkillVo>& skill) {
    _buffEffectVO = BuffEffectManager::Instance().GetBuffEffectVO(skill->BuffEffect, most->EffectType);
}

void Monster10001::DoBirth() {
    MonsterCharacter::DoBirth();
    effect = EffectManager::Instance().ShowEffect(Host().Position(), "jiangshichusheng", {}, false);
    // The effect is kept in a field because this timer hands it back later, 3 seconds after the
    // birth began, whatever Retime is.
    After(kBirthEffectSeconds, &Monster10001::pushBack);
}

void Monster10001::pushBack() { EffectManager::Instance().PushEffect(effect); }

void RugbyBoss::OnCreated() {
    // The eye height is in place before the base set-up runs, while the bar is switched off after
    // it, so that the set-up cannot turn it on again.
    eyeHeight = kBossEyeHeight;
    Monster10001::OnCreated();
    showBloodBar = false;
}

}  // namespace nightreap
