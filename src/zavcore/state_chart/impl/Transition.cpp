#include "zavcore/state_chart/impl/Transition.h"

#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core::Charts {

IStateChartTransitionEditor& Transition::Condition(StateChartConditionDelegate condition)
{
    Conditions.push_back(std::move(condition));
    return *this;
}

IStateChartTransitionEditor& Transition::Effect(StateChartEffectDelegate effect)
{
    Effects.push_back(std::move(effect));
    return *this;
}

IStateChartTransitionEditor& Transition::Target(IStateChartVertexEditor& target)
{
    Vertex& vertex = dynamic_cast<Vertex&>(target);
    if (TargetVertex)
        throw StateChartException("Duplicated transition target");
    if (vertex.Type == VertexType::Join && !Events.empty())
        throw StateChartException("Event based Transitions are not valid for Join");
    TargetVertex = &vertex;
    vertex.IncomingTransitions.push_back(this);
    return *this;
}

bool Transition::ExecuteTrigger(const IStateChartEvent& event)
{
    if (std::ranges::none_of(Events, [&](const StateChartEvent& own) { return own.Equals(event); }))
        return false;
    if (!std::ranges::all_of(Conditions, [](const auto& condition) { return condition(); }))
        return false;

    VertexHandler& source = *SourceVertex.Handler;
    if (!TargetVertex) {
        for (const auto& effect : Effects)
            source.Chart().AddEventEffect(effect);
        return true;
    }
    for (const auto& effect : Effects)
        source.Chart().AddTransitionEffect(effect);
    source.PrepareTransition(*TargetVertex, event.Equals(StateChartHandler::CompletionTrigger()));
    return true;
}

} // namespace Zavrinto::Core::Charts
