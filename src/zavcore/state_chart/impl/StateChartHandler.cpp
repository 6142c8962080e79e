/*
 * Runs a chart one operation at a time: vertices change their inner states and queue actions
 * first, and the actions run afterwards in a fixed order. Start, Trigger and DoActivityCompleted
 * do their work through RunOperation, while Stop ends the run directly. A call that arrives during
 * an operation leaves its work behind, an event in `_deferredTriggers` or a state in
 * `_doneStates`, for the running operation or its starter to pick up. Finish and terminate
 * listeners are called after the interaction lock is released.
 */
#include "zavcore/state_chart/impl/StateChartHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/State.h"
#include "zavcore/state_chart/impl/StateChart.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core {

using Charts::State;
using Charts::Vertex;

namespace {

void RunSequence(std::vector<StateChartHandler::Action>& sequence)
{
    // An action that stops and restarts the chart refills the list, so each is moved out before it runs.
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        if (const auto action = std::exchange(sequence[index], nullptr))
            action();
    }
}

void AddToSequence(std::vector<StateChartHandler::Action>& sequence, StateChartHandler::Action action, bool atFront)
{
    // With x queued, adding a at the front gives a, x; so a substate's exit actions run before
    // those of the state around it.
    sequence.insert(atFront ? sequence.begin() : sequence.end(), std::move(action));
}

} // namespace

/// Marks a Trigger as running, and refuses a second one meanwhile.
class StateChartHandler::RunningTrigger {
public:
    RunningTrigger(StateChartHandler& handler, const IStateChartEvent& event) : _handler(handler)
    {
        const std::lock_guard lock(handler._runningTriggerLock);
        // When this throws, the destructor does not run, so the mark of the first trigger stays in
        // place.
        if (handler._currentlyRunningTrigger) {
            throw StateChartException(Engine::Format(
                "Incorrect StateChart flow: Trigger '{0}', automatically called Trigger '{1}' in the same StackTrace.",
                *handler._currentlyRunningTrigger, event));
        }
        handler._currentlyRunningTrigger.emplace(event);
    }

    ~RunningTrigger()
    {
        const std::lock_guard lock(_handler._runningTriggerLock);
        _handler._currentlyRunningTrigger.reset();
    }

private:
    StateChartHandler& _handler;
};

/// Marks the time in which actions may run. Triggers put off by an operation that throws are dropped with it.
class StateChartHandler::Operation {
public:
    explicit Operation(StateChartHandler& handler) : _handler(handler) { ++handler._operationDepth; }

    ~Operation()
    {
        // Operations can nest, and only the outermost one clears the list. Comparing with the
        // count at construction ignores an exception that was already in flight then.
        if (--_handler._operationDepth == 0 && std::uncaught_exceptions() > _exceptionsBefore)
            _handler._deferredTriggers.clear();
    }

private:
    StateChartHandler& _handler;
    int _exceptionsBefore = std::uncaught_exceptions();
};

const StateChartEvent& StateChartHandler::CompletionTrigger()
{
    // One event shared by all charts, made on first use.
    static const StateChartEvent trigger = StateChartFactory::CreateEvent("CompletionTrigger");
    return trigger;
}

StateChartHandler::StateChartHandler(Charts::StateChart& subject) : _subject(subject), _structure(*this) {}

void StateChartHandler::Start(std::recursive_mutex* contextLock)
{
    Lock lock(_interactionLock);
    if (_started)
        return;
    if (!_structure.MainInitial())
        throw StateChartException("Error, the chart has no initial vertex");

    if (contextLock)
        _contextLock = contextLock;
    // Set before the initial state is entered: an entry action that calls Trigger would otherwise
    // lose its event instead of having it deferred. The other flags and the vertices are reset so
    // that a chart which has ended can run again.
    _started = true;
    _terminated = false;
    _finished = false;
    _startingDoActivities = false;
    for (Vertex* vertex : _structure.Vertices())
        vertex->Handler->Reset();
    RunOperation(lock, [this] { EnterInitialState(); });
    // Events sent by entry actions run now, in the order in which they came.
    RunDeferredTriggers();
}

void StateChartHandler::Trigger(const IStateChartEvent& event)
{
    // Held for the whole call, finish and terminate listeners included, so a Trigger from any of
    // them throws.
    const RunningTrigger running(*this, event);
    Lock lock(_interactionLock);
    if (!_started)
        return;
    // A Trigger inside a Trigger was refused above, so here the running operation is a Start, a
    // Stop or a completed activity. Stop drops the event; the other two run it afterwards if the
    // chart is still started.
    if (_operationDepth > 0) {
        _deferredTriggers.emplace_back(event);
        return;
    }
    RunOperation(lock, [&] {
        if (ExecuteTrigger(event))
            ExecuteCompletionTrigger();
    });
}

void StateChartHandler::DoActivityCompleted(State& state)
{
    Lock lock(_interactionLock);
    if (!_started)
        return;
    // Recorded even when an operation is running, which then takes it from the list before it
    // ends.
    _doneStates.push_back(&state);
    if (_operationDepth > 0 || _startingDoActivities)
        return;
    RunOperation(lock, [this] { ProcessDoneStates(); });
    RunDeferredTriggers();
}

void StateChartHandler::Stop()
{
    const Lock lock(_interactionLock);
    if (!_started)
        return;
    // Makes a Trigger from a stop listener wait in the deferred list, which is cleared below.
    // `_started` is still true meanwhile, so a Start from that listener does nothing.
    const Operation operation(*this);
    if (StopVertices())
        _subject.StopEvent.Emit(_subject, {&_subject});
    _started = false;
    _deferredTriggers.clear();
}

void StateChartHandler::RunOperation(Lock& lock, const Action& body)
{
    {
        // The scope ends the operation before the listeners below run, so the outermost one no
        // longer defers their calls.
        const Operation operation(*this);
        body();
        // A guard may have completed an activity in a step that then took no transition.
        while (!_doneStates.empty() && !_startingDoActivities)
            ProcessDoneStates();
        // Comes before CheckEnd, so a chart found invalid ends in this same operation.
        Validate();
        CheckEnd();
    }
    // Copied under the lock, since a Start after the unlock resets both flags.
    const bool terminated = _terminated;
    const bool finished = _finished;
    lock.unlock();
    if (terminated)
        OnTerminate();
    if (finished)
        OnFinish();
}

void StateChartHandler::RunDeferredTriggers()
{
    Lock lock(_interactionLock);
    // An outer operation is still running, so the events are left for later.
    if (_operationDepth > 0)
        return;
    const auto events = std::exchange(_deferredTriggers, {});
    lock.unlock();
    for (const StateChartEvent& event : events)
        Trigger(event);
}

void StateChartHandler::EnterInitialState()
{
    // The initial vertex only gets as far as waiting for completion. The completion trigger at the
    // end is what moves it on to the first state.
    _structure.MainInitial()->Handler->ExecuteInnerEventPrepareEntry(false);
    _entrySequence.clear();
    EnterStates();
    RunSequence(_entrySequence);
    ExecuteCompletionTrigger();
}

bool StateChartHandler::ExecuteTrigger(const IStateChartEvent& event)
{
    // Actions left from a step that was cut short must not run in this one.
    for (auto* sequence :
         {&_eventEffectSequence, &_exitSequence, &_transitionEffectSequence, &_entrySequence, &_doActivitySequence})
        sequence->clear();
    if (!ExecuteTriggerInVertices(event))
        return false;

    // Synchronising comes before EnterStates, so that the targets a fork prepares are entered in
    // the same step.
    for (Vertex* vertex : _structure.Vertices())
        vertex->Handler->ExecuteInnerEventSynchronize();
    EnterStates();

    // The vertices have already changed by now, so an action that asks what is active sees the new
    // states. The order is event effects, exits, transition effects, entries, do-activities; a
    // terminated chart skips the exits only.
    RunSequence(_eventEffectSequence);
    if (!_terminated)
        RunSequence(_exitSequence);
    RunSequence(_transitionEffectSequence);
    RunSequence(_entrySequence);
    // An activity may complete while it is being started. Its state then waits in `_doneStates`
    // until the others have started too, and ProcessDoneStates takes it.
    _startingDoActivities = true;
    RunSequence(_doActivitySequence);
    _startingDoActivities = false;
    ProcessDoneStates();
    return true;
}

bool StateChartHandler::ExecuteTriggerInVertices(const IStateChartEvent& event)
{
    // Held only while the vertices choose, and released before the queued actions run.
    const std::lock_guard lock(*_contextLock);
    bool fired = false;
    // No early exit: each vertex is offered the event, so two parallel states can both react in
    // one step.
    for (Vertex* vertex : _structure.Vertices())
        fired |= vertex->Handler->ExecuteTrigger(event);
    return fired;
}

void StateChartHandler::ExecuteCompletionTrigger()
{
    // Starts as true to give at least one step; each further step needs the flag set again. An
    // Initial that leads through a junction to a state is thus passed within one operation.
    _completionDone = true;
    while (_completionDone && !_terminated && !_finished) {
        _completionDone = false;
        ExecuteTrigger(CompletionTrigger());
    }
}

void StateChartHandler::EnterStates()
{
    for (Vertex* vertex : _structure.Vertices())
        vertex->Handler->ExecuteInnerEventEnter();
}

void StateChartHandler::ProcessDoneStates()
{
    bool anyDone = false;
    // The list is moved out first, so a state that completes during this loop lands in a new list
    // for the next round. Only a state that accepts its completion leads to a completion step.
    for (State* state : std::exchange(_doneStates, {}))
        anyDone |= state->Handler->ExecuteInnerEventDone();
    if (anyDone)
        ExecuteCompletionTrigger();
}

void StateChartHandler::Validate()
{
    // A pseudostate that is still active fails this check, so a chart can not come to rest in one:
    // it terminates.
    if (!std::ranges::all_of(_structure.Vertices(), [](const Vertex* vertex) { return vertex->Handler->Validate(); }))
        _terminated = true;
}

void StateChartHandler::CheckEnd()
{
    if (!_terminated && !_finished)
        return;
    // Cleared before the vertices stop, so a Trigger or a completion that this causes returns at
    // once.
    _started = false;
    _deferredTriggers.clear();
    StopVertices();
}

bool StateChartHandler::StopVertices()
{
    bool anyWasActive = false;
    // Stop must reach every vertex, so the result is gathered without a short circuit.
    for (Vertex* vertex : _structure.Vertices())
        anyWasActive |= vertex->Handler->Stop();
    return anyWasActive;
}

void StateChartHandler::AddEntryAction(Action action)
{
    _entrySequence.push_back(std::move(action));
}

void StateChartHandler::AddExitAction(Action action, bool isSubState)
{
    AddToSequence(_exitSequence, std::move(action), isSubState);
}

void StateChartHandler::AddDoActivityAction(Action action, bool isSubState)
{
    AddToSequence(_doActivitySequence, std::move(action), isSubState);
}

void StateChartHandler::AddTransitionEffect(Action effect)
{
    _transitionEffectSequence.push_back(std::move(effect));
}

void StateChartHandler::AddEventEffect(Action effect)
{
    _eventEffectSequence.push_back(std::move(effect));
}

void StateChartHandler::OnStateEntry(State& state)
{
    _subject.StateEntryEvent.Emit(_subject, {&state});
}

void StateChartHandler::OnStateExit(State& state)
{
    _subject.StateExitEvent.Emit(_subject, {&state});
}

void StateChartHandler::OnFinish()
{
    _subject.FinishEvent.Emit(_subject, {&_subject});
}

void StateChartHandler::OnTerminate()
{
    _subject.TerminateEvent.Emit(_subject, {&_subject});
}

std::weak_ptr<StateChartHandler> StateChartHandler::WeakReference()
{
    // Points at the handler but shares the chart's ownership, so the reference expires together
    // with the chart.
    return std::shared_ptr<StateChartHandler>(_subject.shared_from_this(), this);
}

bool StateChartHandler::IsActive(const Vertex* state)
{
    // Null, or a vertex without a handler yet, counts as inactive.
    return state && state->Handler && state->Handler->IsActive();
}

std::vector<std::string> StateChartHandler::GetTriggerableStates() const
{
    std::vector<std::string> states;
    for (const Vertex* vertex : _structure.Vertices()) {
        if (vertex->Handler->CanTrigger())
            states.push_back(vertex->ToString());
    }
    return states;
}

std::string StateChartHandler::GetTriggerableStatesAsString() const
{
    return Engine::Strings::Join(GetTriggerableStates(), ", ");
}

} // namespace Zavrinto::Core
