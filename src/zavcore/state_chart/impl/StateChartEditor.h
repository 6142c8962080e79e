#pragma once

#include "zavcore/state_chart/impl/Vertex.h"

namespace Zavrinto::Core::Charts {

/// Adds the vertices of one level of a chart. It lives only while the chart is described.
class StateChartEditor final : public IStateChartEditor {
public:
    /// `state` is the state that this level is nested in; null for the top level.
    StateChartEditor(std::string stateChartName, std::string nestingName, IStateChart& stateChart, Vertex* state);

    IStateChartStateEditor& State(std::string name) override;
    IStateChartVertexEditor& Initial(std::string name) override;
    IStateChartVertexEditor& Final(std::string name) override;
    IStateChartVertexEditor& Junction(std::string name) override;
    IStateChartVertexEditor& Fork(std::string name) override;
    IStateChartVertexEditor& Join(std::string name) override;
    IStateChartVertexEditor& Choice(std::string name) override;
    IStateChartVertexEditor& Terminate(std::string name) override;
    IStateChartVertexEditor& ShallowHistory(std::string name) override;
    IStateChartVertexEditor& DeepHistory(std::string name) override;
    void OnAbort(StateChartOnAbortDelegate callback) override { _onAbortCallback = std::move(callback); }
    IStateChart& StateChart() const override { return _stateChart; }

    const std::string& StateChartName() const { return _stateChartName; }
    const StateChartOnAbortDelegate& OnAbortCallback() const { return _onAbortCallback; }

private:
    template <class T, class... Args>
    T& Add(std::string name, Args&&... args);

    std::string _stateChartName;
    std::string _nestingName;
    IStateChart& _stateChart;
    Vertex* _state;
    StateChartOnAbortDelegate _onAbortCallback;
};

} // namespace Zavrinto::Core::Charts
