#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

class BaseAnimationCtrl;
class Character;

/// Base of the components that move, aim or think for a character. A locked state is disabled.
class BaseCharacterState : public engine::Component {
public:
    virtual void Lock();
    /// Enables the state however often it was locked; callers that need to count do so themselves.
    virtual void UnLock();
    virtual void StartState() {}
    virtual void EndState() {}

    /// Both are set by `Character::AddState`, after `WhenCreated` has run.
    Ref<Character> owner;
    Shared<BaseAnimationCtrl> animationContrl;
    bool stopRun = false;
    /// The other states that this one has locked.
    std::vector<Ref<BaseCharacterState>> mLockStateList;
    int LockTimes = 0;
};

}  // namespace nightreap
