/*
 * Creates the vertices of one level and hands their ownership to the chart's structure, so the
 * returned references stay good after the editor is gone. Kinds with the same rules share a class
 * and differ by their type value, as Fork and Join do. An Initial is also recorded as the place
 * where its level begins.
 */
#include "zavcore/state_chart/impl/StateChartEditor.h"

#include "zavcore/state_chart/impl/PseudoStates.h"
#include "zavcore/state_chart/impl/State.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

namespace Zavrinto::Core::Charts {

StateChartEditor::StateChartEditor(std::string stateChartName, std::string nestingName, IStateChart& stateChart,
                                   Vertex* state)
    : _stateChartName(std::move(stateChartName)),
      _nestingName(std::move(nestingName)),
      _stateChart(stateChart),
      _state(state)
{}

template <class T, class... Args>
T& StateChartEditor::Add(std::string name, Args&&... args)
{
    auto vertex = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *vertex;
    // Named before it is registered, while this function still owns it.
    added.SetNames(_stateChartName, _nestingName, std::move(name));
    _stateChart.Handler().GetStructure().Register(std::move(vertex));
    return added;
}

IStateChartStateEditor& StateChartEditor::State(std::string name)
{
    return Add<Charts::State>(std::move(name), *this, _state);
}

IStateChartVertexEditor& StateChartEditor::Initial(std::string name)
{
    Vertex& initial = Add<PassThrough>(std::move(name), VertexType::Initial, _state);
    // A nested level begins at its state's InitialState. The top level has no state, so the chart
    // keeps that vertex itself, and Start throws without it.
    if (_state)
        _state->InitialState = &initial;
    else
        _stateChart.Handler().GetStructure().SetMainInitial(initial);
    return initial;
}

IStateChartVertexEditor& StateChartEditor::Final(std::string name)
{
    // The parent decides what the end means: with one, FinalHandler completes that state; with
    // null, it finishes the chart.
    return Add<Vertex>(std::move(name), VertexType::Final, _state);
}

IStateChartVertexEditor& StateChartEditor::Junction(std::string name)
{
    return Add<PassThrough>(std::move(name), VertexType::Junction, _state);
}

IStateChartVertexEditor& StateChartEditor::Fork(std::string name)
{
    return Add<ForkJoin>(std::move(name), VertexType::Fork, _state);
}

IStateChartVertexEditor& StateChartEditor::Join(std::string name)
{
    return Add<ForkJoin>(std::move(name), VertexType::Join, _state);
}

IStateChartVertexEditor& StateChartEditor::Choice(std::string name)
{
    return Add<Charts::Choice>(std::move(name), _state);
}

IStateChartVertexEditor& StateChartEditor::Terminate(std::string name)
{
    // The parent is null even in a nested editor, so the vertex belongs to no state.
    return Add<Vertex>(std::move(name), VertexType::Terminate, nullptr);
}

IStateChartVertexEditor& StateChartEditor::ShallowHistory(std::string name)
{
    // At the top level `_state` is null. The vertex is still made, and the error comes only when
    // the chart runs ShallowHistory::ExecuteTrigger.
    return Add<Charts::ShallowHistory>(std::move(name), _state);
}

IStateChartVertexEditor& StateChartEditor::DeepHistory(std::string name)
{
    return Add<Vertex>(std::move(name), VertexType::DeepHistory, nullptr);
}

} // namespace Zavrinto::Core::Charts
