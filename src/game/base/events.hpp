#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// The general notification, which carries nothing.
using DelegateEvent = Event<>;

/// An item was picked for composing or strengthening.
using MaterialComposeDelegateEvent = Event<>;
/// A number was chosen in the number-input window or an item tip.
using SelNumDelegateEvent = Event<int>;
/// The player entered the exit gate of a battle area.
using OnHitExitGateDelegateEvent = Event<>;
/// The main player's record was replaced.
using OnMainRoleInfoUpdateDelegateEvent = Event<>;
/// A scene's load went on: the message to show and the percentage done.
using LoadingSenceProgressDelegateEvent = Event<const std::string&, int>;
/// A monster was added to the running scene.
using AddMonsterDelegateEvent = Event<Shared<MonsterVo>>;
/// The player summoned a creature.
using OnPlayerConjureDelegateEvent = Event<Shared<MonsterVo>>;
/// The monster with this id is to be removed.
using RemoveMonsterDelegateEvent = Event<int>;
/// The monster with this id began to die.
using MonsterBeginDeathDelegateEvent = Event<int>;

// These have one listener each, which its owner assigns.

/// A living thing lost the buff of this skill.
using RemoveBuffEvent = Handler<Shared<SkillVo>>;
/// A buff or a change of hit points hurt a living thing.
using HitByBuffEvent = Handler<Shared<HitedVo>>;
/// A buff or a change of hit points healed a living thing by this amount.
using AddHpByBuffEvent = Handler<int>;
/// A skill or a birth has ended, and its character may act again.
using DaleteUnLockCharacter = Handler<>;

}  // namespace nightreap
