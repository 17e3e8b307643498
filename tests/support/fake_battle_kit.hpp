#pragma once

#include "game/base/battle_kit.hpp"
#include "game/base/character/base_skill.hpp"

namespace support {

/// A skill component that stays `playing` from each use until it is stopped.
class FakeSkill final : public nightreap::BaseSkill {
public:
    using BaseSkill::UseSkill;

    void UseSkill(const engine::Shared<nightreap::SkillVo>& skill) override {
        BaseSkill::UseSkill(skill);
        used.push_back(SkillID);
        playing = true;
    }

    void Release() { _islock = false; }

    std::vector<int> used;
};

/// A battle whose skills are fakes, and whose effects are bare nodes that are active while they play.
class FakeBattleKit final : public nightreap::BattleKit {
public:
    nightreap::BaseSkill& AddActSkill(engine::Node& character) override { return character.Add<FakeSkill>(); }
    nightreap::BaseSkill& AddHitSkill(engine::Node& character) override { return character.Add<FakeSkill>(); }

    engine::Ref<engine::Node> CreateEffect(engine::Vec3, const std::string& name, engine::Vec3) override {
        return engine::Node::Create(name);
    }

    void PlayEffect(engine::Node& effect) override { effect.SetActive(true); }
    void StopEffect(engine::Node& effect) override { effect.SetActive(false); }
};

}  // namespace support
