#pragma once

#include <map>

#include "engine/core/shared.hpp"
#include "engine/core/time.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {

/// One state of an `FSMSystem`.
template <class TOwner, class TId>
class FSMState {
public:
    explicit FSMState(TId stateId) : _stateId(stateId) {}
    virtual ~FSMState() = default;

    TId StateId() const { return _stateId; }

    virtual void Enter(TOwner& /*owner*/, TId /*previousState*/) {}
    virtual void ReEnter(TOwner& /*owner*/) {}
    virtual void OnUpdate(TOwner& /*owner*/, float /*deltaTime*/) {}
    virtual void Leave(TOwner& /*owner*/, TId /*nextState*/) {}

private:
    TId _stateId;
};

/// A state machine whose current state is updated by the framework's pump. The owner must outlive it.
template <class TOwner, class TId>
class FSMSystem : public engine::Object {
public:
    using State = engine::Shared<FSMState<TOwner, TId>>;

    FSMSystem(TOwner& owner, TId nullStateId)
        : _states{{nullStateId, nullptr}},
          _currentStateId(nullStateId),
          _owner(owner),
          _previousStateId(nullStateId),
          _nullStateId(nullStateId) {}

    State CurrentState() const { return _currentState; }
    TId CurrentStateId() const { return _currentStateId; }

    bool AddState(State state) { return _states.try_emplace(state->StateId(), state).second; }

    /// Throws, with nothing changed, for a state that was never added.
    void ChangeState(TId stateId) {
        const State previous = _currentState, next = GetStateById(stateId);
        if (stateId == _currentStateId) return previous ? previous->ReEnter(_owner) : void();
        if (!next && stateId != _nullStateId) throw engine::Error("The state machine has no such state");

        _previousStateId = _currentStateId;
        if (previous) previous->Leave(_owner, stateId);
        _currentStateId = stateId;
        _currentState = next;
        if (next) next->Enter(_owner, _previousStateId);
    }

    void Start() { FrameRefreshManager::Instance().AddUpdate({this, &FSMSystem::OnUpdate}); }
    void Stop() { FrameRefreshManager::Instance().RemoveUpdate({this, &FSMSystem::OnUpdate}); }

    void Dispose() {
        Stop();
        _states.clear();
    }

private:
    State GetStateById(TId stateId) const {
        const auto found = _states.find(stateId);
        return found == _states.end() ? nullptr : found->second;
    }

    void OnUpdate() {
        if (const State state = _currentState) state->OnUpdate(_owner, engine::Time::Delta());
    }

    std::map<TId, State> _states;
    TId _currentStateId;
    State _currentState;
    TOwner& _owner;
    TId _previousStateId;
    TId _nullStateId;
};

}  // namespace Loomkit
