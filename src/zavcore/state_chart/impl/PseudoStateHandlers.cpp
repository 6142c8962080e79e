/*
 * Takes pseudostates through entry and exit in small steps. The chart may offer a step to every
 * vertex, since the methods that change `_innerState` check it first and ignore a step that does
 * not fit. A plain pseudostate waits for the completion trigger, a fork or join waits for its
 * sources, and a final passes the end on to its parent or the chart during its own entry.
 */
#include "zavcore/state_chart/impl/PseudoStateHandlers.h"

#include "engine/core/Format.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

namespace Zavrinto::Core::Charts {

using enum VertexHandler::InnerStates;

std::string PseudoStateHandler::ToString() const
{
    return Engine::Format("<<pseudo>>{0}", VertexHandler::ToString());
}

bool PseudoStateHandler::CanTrigger(const IStateChartEvent& event) const
{
    return CanTrigger() && event.Equals(StateChartHandler::CompletionTrigger());
}

bool PseudoStateHandler::ExecuteTransition(Vertex&, bool, bool)
{
    // The target plays no part here: true only means that the vertex was waiting, so a second call
    // in the same stay gets false.
    if (_innerState != WaitingCompletion)
        return false;
    _innerState = Inactive;
    return true;
}

void PseudoStateHandler::ExecuteInnerEventPrepareEntry(bool)
{
    if (_innerState == Inactive)
        _innerState = Entering;
}

void PseudoStateHandler::ExecuteInnerEventEnter()
{
    if (_innerState != Entering)
        return;
    _subject.CountActivity();
    _innerState = WaitingCompletion;
}

std::string ShallowHistoryHandler::ToString() const
{
    return Engine::Format("<<shallow history>>{0}", VertexHandler::ToString());
}

std::string ForkJoinHandler::ToString() const
{
    return Engine::Format("<<sync>>{0}", VertexHandler::ToString());
}

bool ForkJoinHandler::CanSynchronize() const
{
    const auto waits = [](const Vertex* source) { return source->Handler->CanSynchronize(); };
    // With one source there is nothing to wait for; with three, all three must be ready.
    return _subject.SyncStates.size() < 2 || std::ranges::all_of(_subject.SyncStates, waits);
}

bool ForkJoinHandler::IsAbondonded() const
{
    return std::ranges::none_of(_subject.SyncStates, [](const Vertex* source) { return source->Handler->IsActive(); });
}

void ForkJoinHandler::ExecuteInnerEventLeave(bool)
{
    if (_innerState == Synchronizing)
        _innerState = Inactive;
}

void ForkJoinHandler::ExecuteInnerEventPrepareEntry(bool)
{
    if (_innerState != Inactive)
        return;
    _subject.CountActivity();
    _innerState = Synchronizing;
}

bool ForkJoinHandler::ExecuteInnerEventSynchronize()
{
    if (_innerState != Synchronizing)
        return false;
    // Readiness is tested first. A vertex whose sources are all inactive gives up instead of
    // waiting on. The result is true in either case, and also when it keeps waiting.
    if (CanSynchronize())
        Synchronize();
    else if (IsAbondonded())
        ExecuteInnerEventLeave(false);
    return true;
}

void ForkJoinHandler::Synchronize()
{
    // The targets are only prepared here; the chart's next EnterStates pass enters them.
    _subject.ExecuteSynchronize();
    for (Vertex* source : _subject.SyncStates)
        source->Handler->ExecuteInnerEventSynchronized();
    _innerState = Inactive;
}

std::string FinalHandler::ToString() const
{
    return Engine::Format("<<final>>{0}", VertexHandler::ToString());
}

void FinalHandler::ExecuteInnerEventPrepareEntry(bool)
{
    if (_innerState != Inactive)
        return;
    _subject.CountActivity();
    _innerState = Entering;
}

void FinalHandler::ExecuteInnerEventEnter()
{
    if (_innerState != Entering)
        return;
    // Set before the calls out, so another entry pass inside them stops at the check above.
    _innerState = Finalizing;
    if (Vertex* parent = _subject.Parent) {
        // A parent that ran to its end offers no old substate to a shallow history.
        parent->Handler->SetHistory(nullptr);
        parent->Handler->ExecuteInnerEventDone();
    } else {
        _chart.Finish();
    }
    _innerState = Inactive;
}

} // namespace Zavrinto::Core::Charts
