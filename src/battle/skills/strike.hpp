#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace engine {
class Collider;
}

namespace nightreap {

class Character;

/// Works out one hit and has the target take it.
void Strike(const Shared<LiveThingVo>& attacker, Character& target, const Shared<SkillVo>& skill);

/// The character of each collider that has one; the player, who may have two, only once.
std::vector<Ref<Character>> TargetsAmong(const std::vector<Ref<engine::Collider>>& colliders);

}  // namespace nightreap
