#include "zavcore/state_chart/impl/Vertex.h"

#include "engine/core/Format.h"
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core::Charts {

Vertex::Vertex(VertexType type, Vertex* parent) : Type(type), Parent(parent)
{
    if (parent)
        parent->Children.push_back(this);
    for (Vertex* ancestor = parent; ancestor; ancestor = ancestor->Parent) {
        Ancestors.push_back(ancestor);
        ancestor->Descendants.push_back(this);
    }
}

Vertex::~Vertex() = default;

IStateChartTransitionEditor& Vertex::Transition()
{
    if (Type == VertexType::Final || Type == VertexType::Terminate)
        throw StateChartException("Error, can't have transition");
    return AddTransition();
}

Transition& Vertex::AddTransition()
{
    return *Transitions.emplace_back(std::make_unique<Charts::Transition>(*this));
}

void Vertex::SetNames(std::string stateChartName, std::string nestingName, std::string name)
{
    _stateChartName = std::move(stateChartName);
    _nestingName = std::move(nestingName);
    _name = std::move(name);
}

std::string Vertex::ToString() const
{
    const auto prefix = [](const std::string& part) { return part.empty() ? "" : part + "~"; };
    return prefix(_stateChartName) + prefix(_nestingName) + (_name.empty() ? Engine::Format("Vertex_{0}", Id) : _name);
}

bool Vertex::IsInside(const Vertex& other) const
{
    return std::ranges::find(Ancestors, &other) != Ancestors.end();
}

bool Vertex::ExecuteTrigger(const IStateChartEvent& event)
{
    return std::ranges::any_of(Transitions, [&](const auto& transition) { return transition->ExecuteTrigger(event); });
}

void Vertex::RequireTransitionCount(std::size_t least, std::size_t most) const
{
    if (Transitions.size() < least || Transitions.size() > most)
        throw StateChartException("Error, invalid number of transitions");
}

void Vertex::ValidateAutomatic(const Charts::Transition& transition, Guard guard)
{
    if (!transition.Events.empty())
        throw StateChartException("Error, can't have events");
    if (guard == Guard::Forbidden && !transition.Conditions.empty())
        throw StateChartException("Error, can't have condition");
    if (guard == Guard::Required && transition.Conditions.empty())
        throw StateChartException("Error, must have condition");
    if (!transition.TargetVertex)
        throw StateChartException("Error, must have target");
}

void Vertex::MakeCompletionTransition(Charts::Transition& transition, Guard guard)
{
    ValidateAutomatic(transition, guard);
    transition.Events.push_back(StateChartHandler::CompletionTrigger());
}

} // namespace Zavrinto::Core::Charts
