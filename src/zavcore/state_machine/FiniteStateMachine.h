#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Signal.h"
#include "zavcore/logger/LogTag.h"

#include <memory>
#include <unordered_map>

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(FsmLogEnum, "Com.Zavrinto.Core.Frontend.FiniteStateMachine.FsmLogEnum", StateMachine_StateMachine);

/// A flat state machine: add the states and their transitions, Finalize, then fire triggers.
///
///     machine.AddState(State::Closed).OnEntryAction({this, &Door::Lock}).AddTransition(State::Open, Trigger::Push);
///
/// A trigger fired from inside an action is not queued: it runs at once, against the state that is current then.
/// An action must not destroy the machine.
template <class TState, class TTrigger>
class FiniteStateMachine {
public:
    using Action = Engine::Callback<>;

    class IStateData;

    class IAnyStateData {
    public:
        virtual ~IAnyStateData() = default;
        /// Throws when the trigger has a transition here already.
        virtual IStateData& AddTransition(TState state, TTrigger trigger, Action transitionAction = {}) = 0;
    };

    class IStateData : public IAnyStateData {
    public:
        virtual TState State() const = 0;
        virtual IStateData& OnEntryAction(Action action) = 0;
        virtual IStateData& OnExitAction(Action action) = 0;
    };

    IStateData& AddState(TState state)
    {
        CheckForFinalized();
        const auto [row, added] = _states.emplace(state, std::make_shared<StateData>(state));
        if (!added)
            throw std::invalid_argument("The state was already added.");
        return *row->second;
    }

    /// Transitions that apply in every state, and win over the state's own.
    IAnyStateData& AnyState()
    {
        CheckForFinalized();
        return _anyState;
    }

    void Finalize(TState initialState)
    {
        CheckForFinalized();
        if (!_states.contains(initialState))
            throw std::invalid_argument("InitialState is not registered");
        _finalized = true;
        ChangeState({initialState, nullptr});
    }

    void ExecuteTrigger(TTrigger trigger)
    {
        CheckForNotFinalized();
        if (_anyState.HasTransitionForTrigger(trigger))
            ChangeState(_anyState.GetTransitionForTrigger(trigger));
        else if (_currentState->HasTransitionForTrigger(trigger))
            ChangeState(_currentState->GetTransitionForTrigger(trigger));
        else
            OnStateTransitionNotPossible.Emit(_currentState->State(), trigger);
    }

    TState CurrentState() const
    {
        CheckForNotFinalized();
        return _currentState->State();
    }

    bool IsFinalized() const { return _finalized; }

    /// Back to building, without states. The any-state transitions and the listeners stay.
    void Dispose()
    {
        _states.clear();
        _currentState = nullptr;
        _finalized = false;
    }

    Engine::Signal<TState, TTrigger> OnStateTransitionNotPossible;

private:
    /// Shared, so that a running action survives being replaced or disposed.
    using SharedAction = std::shared_ptr<const Action>;

    struct TransitionData {
        TState TargetState;
        SharedAction TransitionAction;
    };

    class StateData final : public IStateData {
    public:
        explicit StateData(TState state) : _state(state) {}

        TState State() const override { return _state; }

        IStateData& OnEntryAction(Action action) override
        {
            EntryAction = std::make_shared<Action>(std::move(action));
            return *this;
        }

        IStateData& OnExitAction(Action action) override
        {
            ExitAction = std::make_shared<Action>(std::move(action));
            return *this;
        }

        IStateData& AddTransition(TState state, TTrigger trigger, Action transitionAction) override
        {
            if (HasTransitionForTrigger(trigger))
                throw std::invalid_argument("The state already has a transition for the trigger.");
            _transitionList.emplace(trigger,
                                    TransitionData{state, std::make_shared<Action>(std::move(transitionAction))});
            return *this;
        }

        bool HasTransitionForTrigger(TTrigger trigger) const { return _transitionList.contains(trigger); }
        TransitionData GetTransitionForTrigger(TTrigger trigger) const { return _transitionList.at(trigger); }

        SharedAction EntryAction;
        SharedAction ExitAction;

    private:
        TState _state;
        std::unordered_map<TTrigger, TransitionData> _transitionList;
    };

    static void Run(SharedAction action)
    {
        if (action)
            (*action)();
    }

    void ChangeState(TransitionData transition)
    {
        if (_currentState)
            Run(_currentState->ExitAction);
        Run(transition.TransitionAction);

        const auto target = _states.find(transition.TargetState);
        if (target == _states.end())
            throw std::out_of_range("The transition leads to a state that was never added.");
        _currentState = target->second;
        Run(_currentState->EntryAction);
    }

    void CheckForFinalized() const
    {
        if (_finalized)
            throw Engine::InvalidOperationException("State machine was already finalized.");
    }

    void CheckForNotFinalized() const
    {
        if (!_finalized)
            throw Engine::InvalidOperationException("State machine is not finalized.");
    }

    std::unordered_map<TState, std::shared_ptr<StateData>> _states;
    StateData _anyState{TState{}};
    std::shared_ptr<StateData> _currentState;
    bool _finalized = false;
};

} // namespace Zavrinto::Core
