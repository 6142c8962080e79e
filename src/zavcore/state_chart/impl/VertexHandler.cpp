#include "zavcore/state_chart/impl/VertexHandler.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "zavcore/state_chart/impl/PseudoStateHandlers.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"
#include "zavcore/state_chart/impl/StateHandler.h"

namespace Zavrinto::Core::Charts {

std::unique_ptr<VertexHandler> VertexHandler::Create(Vertex& vertex, StateChartHandler& chart)
{
    switch (vertex.Type) {
    case VertexType::State: return std::make_unique<StateHandler>(static_cast<State&>(vertex), chart);
    case VertexType::Initial:
    case VertexType::Choice:
    case VertexType::Junction: return std::make_unique<PseudoStateHandler>(vertex, chart);
    case VertexType::Final: return std::make_unique<FinalHandler>(vertex, chart);
    case VertexType::ShallowHistory: return std::make_unique<ShallowHistoryHandler>(vertex, chart);
    case VertexType::Fork:
    case VertexType::Join: return std::make_unique<ForkJoinHandler>(vertex, chart);
    case VertexType::Terminate: return nullptr;
    case VertexType::DeepHistory: break;
    }
    throw Engine::NotSupportedException("Deep history is not implemented.");
}

std::string VertexHandler::ToString() const
{
    return Engine::Format("{0}@status:{1}", _subject, Engine::EnumName(_innerState));
}

bool VertexHandler::ExecuteTrigger(const IStateChartEvent& event)
{
    return CanTrigger(event) && _subject.ExecuteTrigger(event);
}

void VertexHandler::PrepareTransition(Vertex& target, bool completion)
{
    if (target.Type == VertexType::Terminate) {
        _chart.Terminate();
        return;
    }
    const bool local = target.IsInside(_subject);
    if (!ExecuteTransition(target, completion, local) && !local)
        return;
    if (completion)
        _chart.OnCompletion();

    // The source of a fork or a join is left later, when that synchronises.
    if (!target.IsForkOrJoin() && !local) {
        LeaveAncestorsOutside(target);
        for (Vertex* descendant : _subject.Descendants)
            descendant->Handler->ExecuteInnerEventLeave(true);
    }
    PrepareEntry(target);
}

void VertexHandler::LeaveAncestorsOutside(const Vertex& target)
{
    for (Vertex* ancestor : _subject.Ancestors) {
        if (target.IsInside(*ancestor))
            return;
        ancestor->Handler->ExecuteInnerEventLeave(false);
    }
}

void VertexHandler::PrepareEntry(Vertex& target)
{
    if (target.Type == VertexType::Terminate)
        _chart.Terminate();
    else
        target.Handler->ExecuteInnerEventPrepareEntry(true);
}

bool VertexHandler::Stop()
{
    return std::exchange(_innerState, InnerStates::Inactive) != InnerStates::Inactive;
}

} // namespace Zavrinto::Core::Charts
