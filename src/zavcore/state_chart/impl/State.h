#pragma once

#include "zavcore/state_chart/impl/Vertex.h"

namespace Zavrinto::Core::Charts {

class StateChartEditor;

/// A vertex that the chart can rest in. It is composite when a chart is nested in it.
class State final : public Vertex, public IStateChartStateEditor {
public:
    State(Charts::StateChartEditor& editor, Vertex* parent);
    ~State() override;

    IStateChartTransitionEditor& Event(const IStateChartEvent& event) override;
    IStateChartTransitionEditor& Events(const std::vector<StateChartEvent>& events) override;
    IStateChartStateEditor& Entry(StateChartOnEntryDelegate action) override;
    IStateChartStateEditor& Do(StateChartDoActivityDelegate activity) override;
    IStateChartStateEditor& Exit(StateChartOnExitDelegate action) override;
    IStateChartEditor& Nest(const std::string& nestingName) override;
    IStateChart& StateChart() const override { return _stateChart; }
    IStateChartEditor* StateChartEditor() const override;

    void EndEditing() override;

    // These only queue the actions in the chart's sequences.
    void ExecuteEntry();
    /// False when the state has no do-activity.
    bool ExecuteDoActivity();
    void ExecuteExit(bool isSubState);

    void NotifyChildAbort() const { _onAbortChild(); }

private:
    IStateChart& _stateChart;
    Charts::StateChartEditor* _stateChartEditor;
    std::unique_ptr<Charts::StateChartEditor> _nestedEditor;
    std::vector<StateChartOnEntryDelegate> _onEntryActions;
    std::vector<StateChartDoActivityDelegate> _doActivityActions;
    std::vector<StateChartOnExitDelegate> _onExitActions;
    StateChartOnAbortDelegate _onAbortChild;
};

} // namespace Zavrinto::Core::Charts
