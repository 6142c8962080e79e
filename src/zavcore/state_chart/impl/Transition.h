#pragma once

#include "zavcore/state_chart/IStateChartEditor.h"

namespace Zavrinto::Core::Charts {

class Vertex;

/// A way out of a vertex, which owns it.
class Transition final : public IStateChartTransitionEditor {
public:
    explicit Transition(Vertex& source) : SourceVertex(source) {}

    IStateChartTransitionEditor& Condition(StateChartConditionDelegate condition) override;
    IStateChartTransitionEditor& Effect(StateChartEffectDelegate effect) override;
    IStateChartTransitionEditor& Target(IStateChartVertexEditor& target) override;

    /// Fires when the event is one of its own and the conditions hold.
    bool ExecuteTrigger(const IStateChartEvent& event);

    std::vector<StateChartEvent> Events;
    std::vector<StateChartConditionDelegate> Conditions;
    std::vector<StateChartEffectDelegate> Effects;
    Vertex& SourceVertex;
    /// Null for an internal transition.
    Vertex* TargetVertex = nullptr;
};

} // namespace Zavrinto::Core::Charts
