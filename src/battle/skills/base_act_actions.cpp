/*
 * Carries out what the current step does: DoStepAction picks the branch by the step's Type, and
 * the projectile, prop and summon branches read stepVO, _skillVO and isWeapon, which have to be
 * set before. Projectiles come from ItemPool, are placed on a bone or at the fire point, and then
 * get their attacker, range, masks and skill from SetUpItem. Hit stands apart from that switch: it
 * gathers the colliders in the skill's area, narrows them to characters and strikes them one after
 * another.
 */
#include "battle/items/base_act_item.hpp"
#include "battle/items/item_pool.hpp"
#include "battle/maths/tile_util.hpp"
#include "battle/skills/base_act.hpp"
#include "battle/skills/step_tools.hpp"
#include "battle/skills/strike.hpp"
#include "engine/physics/physics.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "net/commands/scene_commands.hpp"

// What the steps of `BaseAct` do: projectiles, props, summons and hit tests.
namespace nightreap {
namespace {

using engine::Physics;

/// A fan has this many projectiles on each side of its middle one.
constexpr int kFanSide = 3;
// With three on each side of the middle one, the seven projectiles are turned by -30, -20, -10, 0,
// 10, 20 and 30 degrees.
constexpr float kFanDegrees = 10;
// In Mode 0 this Area selects a capsule sweep ahead of the owner instead of a sphere around it.
constexpr int kLineArea = 1;

}  // namespace

// TYPE0 and TYPE8 reach the default and do nothing here.
void BaseAct::DoStepAction() {
    switch (stepVO->Type) {
        case ActtingType::TYPE1: return LaunchOne();
        case ActtingType::TYPE2: return ShowProp();
        case ActtingType::TYPE3: return HideProp();
        case ActtingType::TYPE4: return LaunchFan();
        case ActtingType::TYPE5: return character->OnDie();
        case ActtingType::TYPE6: return Summon();
        case ActtingType::TYPE7: return ShowBoneEffect();
        default: return;
    }
}

void BaseAct::LaunchOne() {
    const Ref<Node> item = ItemPool::Instance().Search(stepVO->ItemName);
    if (!item) return;
    // Spending the last bullet stops the act, which clears the flag.
    const bool isShot = isWeapon;
    // On a bone the item moves along as its child and ItemPos is a local offset. Otherwise it
    // starts free in the world, from the gun's offset for a shot and from the step's own offset
    // for a skill.
    if (const Ref<Node> root = Bone()) {
        item->AttachTo(root);
        item->SetLocalPosition(stepVO->ItemPos());
    } else {
        TargetPos(*item, FirePoint(isShot ? _weaponPos : stepVO->ItemPos()));
        if (isShot) character->CurBullet();
    }
    SetUpItem(*item, isShot);
}

void BaseAct::LaunchFan() {
    const bool isShot = isWeapon;
    // The whole fan costs one call. The loop reads stepVO after it, so stopping the act must leave
    // stepVO set.
    character->CurBullet();
    for (int i = -kFanSide; i <= kFanSide; ++i) {
        const Ref<Node> item = ItemPool::Instance().Search(stepVO->ItemName);
        if (!item) return;
        TargetPos(*item, FirePoint(_weaponPos));
        item->Rotate({0, static_cast<float>(i) * kFanDegrees, 0});
        SetUpItem(*item, isShot);
    }
}

// In a fan each call replaces actItem, so the act ends up holding only the last projectile. A node
// without a BaseActItem leaves actItem null and stays as it was placed.
void BaseAct::SetUpItem(Node& item, bool isShot) {
    actItem = item.Get<BaseActItem>();
    if (!actItem) return;
    actItem->attacker = character->DataVo();
    // A shot with a gun record takes the gun's range, anything else the skill's. With neither, the
    // item keeps the range it had.
    if (isShot && goodBasic) {
        actItem->range = static_cast<float>(goodBasic->range);
    } else if (_skillVO) {
        actItem->range = _skillVO->Range;
    }
    actItem->time = stepVO->Time;
    actItem->layerMask = layerMask;
    actItem->enmenyTag = enmenyTag;
    actItem->ownerTag = ownerTag;
    actItem->soundId = stepVO->SoundId;
    actItem->effectName = stepVO->Effect;
    actItem->islook = stepVO->IsLook;
    actItem->shakemod = stepVO->ShakeMode;
    actItem->shakecount = stepVO->ShakeCount;
    actItem->shaketime = stepVO->ShakeTime;
    actItem->amplitude = stepVO->Amplitude;
    actItem->SetSkillVO(_skillVO);
}

Ref<Node> BaseAct::Bone() const { return IsNamed(stepVO->Root) ? Host().Find(stepVO->Root) : nullptr; }

void BaseAct::ShowProp() {
    const Ref<Node> root = Bone();
    if (!root) return;
    // A prop already under the bone is used again, and ItemPool is asked only when none of that
    // name is found. The gun is hidden last, so a missing bone or item leaves it in view.
    changeTrans = root->Find(stepVO->ItemName);
    if (!changeTrans) {
        changeTrans = ItemPool::Instance().Search(stepVO->ItemName);
        if (!changeTrans) return;
        changeTrans->AttachTo(root);
    }
    changeTrans->SetActive(true);
    if (gun) gun->SetActive(false);
}

void BaseAct::HideProp() {
    if (changeTrans) changeTrans->SetActive(false);
    if (gun) gun->SetActive(true);
}

void BaseAct::Summon() {
    const Shared<SkillLevelVo> levelVo = _skillVO ? _skillVO->levelVo() : nullptr;
    if (!levelVo) return;
    // The monster appears one forward vector ahead of the owner, in whole tiles, and takes the
    // level of the skill.
    const Vec2 tile = TileUtil::changePixsToTile(Host().Position() + Host().Forward());
    SceneManager::Instance().OnPlayerConjure({.a_id = levelVo->monsterId,
                                              .a_x = engine::ToInt(tile.x),
                                              .a_y = engine::ToInt(tile.y),
                                              .level = _skillVO->level});
}

void BaseAct::Hit() {
    // The local copy keeps one skill for all targets, even if a strike leads to _skillVO being
    // changed.
    const Shared<SkillVo> skill = _skillVO;
    if (!skill) return;
    // Such a skill is a buff for the owner itself and needs no hit test.
    if (skill->Target == 0 && skill->Type != 0) return character->AddBuffer(skill);

    const Shared<LiveThingVo> attacker = character->DataVo();
    for (const Ref<Character>& target : TargetsAmong(CollidersInReach())) {
        if (stepVO->IsLook == 1) target->LookTo(Host().Position());
        Strike(attacker, *target, skill);
    }
}

// Mode 0 takes everything in reach, by sphere or by sweep, while another Mode takes the first
// collider on the way and no more. Needs _skillVO, which Hit has checked.
std::vector<Ref<engine::Collider>> BaseAct::CollidersInReach() const {
    const SkillVo& skill = *_skillVO;
    const Vec3 p1 = Host().Position();
    if (skill.Mode == 0 && skill.Area != kLineArea) return Physics::OverlapSphere(p1, skill.AttArea, layerMask);

    const Vec3 p2 = p1 + engine::kForward * skill.AttArea;
    const Vec3 forward = Host().Forward();
    std::vector<Ref<engine::Collider>> colliders;
    if (skill.Mode == 0) {
        for (const engine::Hit& hit :
             Physics::CapsuleCastAll(p1, p2, skill.Radius, forward, skill.AttArea, layerMask)) {
            colliders.push_back(hit.collider);
        }
    } else if (const auto hit = Physics::CapsuleCast(p1, p2, skill.Radius, forward, skill.AttArea, layerMask)) {
        colliders.push_back(hit->collider);
    }
    return colliders;
}

}  // namespace nightreap
