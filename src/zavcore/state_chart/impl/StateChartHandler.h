#pragma once

#include "zavcore/state_chart/impl/Structure.h"

#include <deque>
#include <optional>

namespace Zavrinto::Core {

namespace Charts {
class State;
class StateChart;
} // namespace Charts

/// Runs one chart, which owns it. A step first lets the vertices decide, which only queues their actions, and then runs
/// those. Triggers and completions that the actions cause are put off until the step or the operation has ended.
class StateChartHandler {
public:
    using Action = std::function<void()>;

    /// The event that every transition without one of its own waits for.
    static const StateChartEvent& CompletionTrigger();

    explicit StateChartHandler(Charts::StateChart& subject);

    void Start(std::recursive_mutex* contextLock);
    void Trigger(const IStateChartEvent& event);
    void Stop();
    void DoActivityCompleted(Charts::State& state);

    void AddEntryAction(Action action);
    /// A substate's action goes to the front. Likewise for do-activities.
    void AddExitAction(Action action, bool isSubState);
    void AddDoActivityAction(Action action, bool isSubState);
    void AddTransitionEffect(Action effect);
    void AddEventEffect(Action effect);

    void OnCompletion() { _completionDone = true; }
    void Terminate() { _terminated = true; }
    void Finish() { _finished = true; }
    void OnStateEntry(Charts::State& state);
    void OnStateExit(Charts::State& state);
    void OnFinish();
    void OnTerminate();

    Charts::Structure& GetStructure() { return _structure; }
    /// Keeps the chart alive while it is locked.
    std::weak_ptr<StateChartHandler> WeakReference();
    static bool IsActive(const Charts::Vertex* state);
    /// The vertices that would be offered an event now, as "chart~nesting~name".
    std::vector<std::string> GetTriggerableStates() const;
    std::string GetTriggerableStatesAsString() const;

    int LogLevel = 0;
    std::string LogCategory;

private:
    class RunningTrigger;
    class Operation;
    using Lock = std::unique_lock<std::recursive_mutex>;

    void RunOperation(Lock& lock, const Action& body);
    void RunDeferredTriggers();
    void EnterInitialState();
    bool ExecuteTrigger(const IStateChartEvent& event);
    bool ExecuteTriggerInVertices(const IStateChartEvent& event);
    void ExecuteCompletionTrigger();
    void EnterStates();
    void ProcessDoneStates();
    void Validate();
    void CheckEnd();
    bool StopVertices();

    Charts::StateChart& _subject;
    Charts::Structure _structure;
    std::vector<Action> _eventEffectSequence;
    std::vector<Action> _exitSequence;
    std::vector<Action> _transitionEffectSequence;
    std::vector<Action> _entrySequence;
    std::vector<Action> _doActivitySequence;
    std::vector<Charts::State*> _doneStates;
    std::deque<StateChartEvent> _deferredTriggers;

    bool _started = false;
    bool _terminated = false;
    bool _finished = false;
    bool _completionDone = false;
    /// Stays set when a do-activity throws, so that completions wait for the next step.
    bool _startingDoActivities = false;
    int _operationDepth = 0;

    std::recursive_mutex _interactionLock;
    std::recursive_mutex _ownContextLock;
    std::recursive_mutex* _contextLock = &_ownContextLock;
    std::mutex _runningTriggerLock;
    std::optional<StateChartEvent> _currentlyRunningTrigger;
};

} // namespace Zavrinto::Core
