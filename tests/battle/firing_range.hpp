#pragma once

#include <gmock/gmock.h>

#include "battle/maths/fight_calculate.hpp"
#include "battle/skills/base_act.hpp"
#include "battle/skills/base_hit.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/character/base_animation_ctrl.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "support/bodies.hpp"
#include "support/tables.hpp"

namespace nightreap {

/// A character with the real act and hit skills, which stands still and counts what is done to it.
class Dummy final : public Character {
public:
    void InitSkill() override {
        _skillAct = Host().Add<BaseAct>();
        _skillHit = Host().Add<BaseHit>();
        _skillAct->unLockEvent = _skillHit->unLockEvent = {this, &Character::UnLockEvent};
    }
    void OnBeHiter(const Shared<SkillVo>&, const Shared<HitedVo>&) override { ++hits; }
    void LookTo(Vec3 point) override { lookedAt = point; }
    void LockMove(bool isLock, Vec3) override { locks = std::max(locks + (isLock ? 1 : -1), 0); }
    void ResetClip() override { ++reloads; }
    void CurBullet() override {
        if (--bullets == 0) _skillAct->Stop();
    }

    Vec3 Place() const { return Host().Position(); }

    int hits = 0;
    int locks = 0;
    int reloads = 0;
    int bullets = 30;
    std::optional<Vec3> lookedAt;
};

/// Empty ground with the shipped tables and templates, and no scene or HUD. Everyone faces +z.
class FiringRange : public testing::Test {
protected:
    FiringRange() {
        support::LoadShippedTables();
        FightCalculate::Instance().Start();
    }

    static void Wait(float seconds) { engine::Loop::RunFor(seconds); }

    /// `side` is its tag and its layer: "Player", "Monster" or "Props".
    static Dummy& AddDummy(const char* side, float x, float z) {
        engine::RigidBody& body = support::AddWalker(side, {x, 0.1f, z});
        body.constraints = engine::kPinned;
        Node& node = body.Host();
        node.tag = side;
        node.SetLayer(engine::LayerNamed(side));
        Dummy& dummy = node.Add<Dummy>();
        dummy.CharacterType = node.HasTag(Tags::PLAYER) ? CharacterType::PLAYER : CharacterType::MONSTER;
        dummy.SetAnimationCtrl(Make<BaseAnimationCtrl>());
        dummy.SetDataVo(Make<PlayerBaseVo>());
        Wait(0.02f);
        return dummy;
    }

    /// Its near face lies at that z.
    static void AddWall(float z) {
        Node& wall = support::AddBox("wall", {0, 1.5f, z + std::copysign(0.5f, z)}, {20, 3, 1}).Host();
        wall.SetLayer(engine::LayerNamed(Layers::MAP_BLOCK));
    }

    /// The active roots of that name, which for effects and items is their template's.
    static std::vector<Ref<Node>> Shown(std::string_view name) {
        std::vector<Ref<Node>> roots = Node::Roots();
        std::erase_if(roots, [&](const Ref<Node>& root) { return root->name != name || !root->IsActive(); });
        return roots;
    }
};

}  // namespace nightreap
