/*
 * Checks the outgoing transitions of pseudostates when the description ends, and finds their
 * targets when the chart runs. A choice tries its guards, a fork or join follows all its
 * transitions at once, and a shallow history goes back to what its parent remembers.
 */
#include "zavcore/state_chart/impl/PseudoStates.h"

#include "engine/core/Exceptions.h"
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

#include <limits>

namespace Zavrinto::Core::Charts {

namespace {

constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

} // namespace

void PassThrough::EndEditing()
{
    // The count comes first, as front() needs an element.
    RequireTransitionCount(1, 1);
    MakeCompletionTransition(*Transitions.front(), Guard::Forbidden);
}

void Choice::EndEditing()
{
    // Every option needs a guard, so there is no plain else: the guards together must cover all
    // cases, or ExecuteTrigger throws.
    RequireTransitionCount(2, Unlimited);
    for (const auto& transition : Transitions)
        MakeCompletionTransition(*transition, Guard::Required);
}

bool Choice::ExecuteTrigger(const IStateChartEvent& event)
{
    if (Transitions.empty())
        throw StateChartException("'Choice' can not have missing outgoing transitions");
    if (!Vertex::ExecuteTrigger(event))
        throw StateChartException("No conditions were met and 'Choice' could not transition to any of the options");
    return true;
}

void ForkJoin::EndEditing()
{
    if (Type == VertexType::Fork)
        RequireTransitionCount(2, Unlimited);
    else
        RequireTransitionCount(1, 1);
    for (const auto& transition : Transitions)
        ValidateAutomatic(*transition, Guard::Forbidden);
}

void ForkJoin::Compile()
{
    if (IncomingTransitions.empty())
        throw StateChartException("Error, no transition leads to " + ToString());
    // One entry for each incoming transition; the handler waits on these.
    for (Charts::Transition* transition : IncomingTransitions)
        SyncStates.push_back(&transition->SourceVertex);
}

void ForkJoin::ExecuteSynchronize()
{
    for (const auto& transition : Transitions)
        Handler->PrepareEntry(*transition->TargetVertex);
}

void ShallowHistory::EndEditing()
{
    RequireTransitionCount(0, 1);
    if (Transitions.empty())
        return;
    ValidateAutomatic(*Transitions.front(), Guard::Forbidden);
    _defaultHistory = Transitions.front()->TargetVertex;
}

bool ShallowHistory::ExecuteTrigger(const IStateChartEvent&)
{
    if (!Parent)
        throw Engine::NotSupportedException("A shallow history at the top level is not implemented.");
    // The remembered substate wins, then the target of the history's own transition. Without
    // either, the target is the enclosing state itself.
    Vertex* target = Parent->Handler->GetHistory();
    if (!target)
        target = _defaultHistory ? _defaultHistory : Parent;
    Handler->PrepareTransition(*target, true);
    return true;
}

} // namespace Zavrinto::Core::Charts
