/*
 * Collects the actions and transitions of a state while the chart is described, and queues those
 * actions when the chart enters or leaves it. EndEditing checks the description and then drops
 * both editors, so the describing calls must come before it. The queued do-activities refer to the
 * state's own list, which must therefore stay unchanged once the chart is built.
 */
#include "zavcore/state_chart/impl/State.h"

#include "engine/core/Exceptions.h"
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/StateChartEditor.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

#include <filesystem>

namespace Zavrinto::Core::Charts {

State::State(Charts::StateChartEditor& editor, Vertex* parent)
    : Vertex(VertexType::State, parent), _stateChart(editor.StateChart()), _stateChartEditor(&editor)
{}

// Defined here because the unique_ptr needs the complete editor type to destroy it.
State::~State() = default;

IStateChartTransitionEditor& State::Event(const IStateChartEvent& event)
{
    return Events({StateChartEvent(event)});
}

IStateChartTransitionEditor& State::Events(const std::vector<StateChartEvent>& events)
{
    // An empty event list is allowed: EndEditing makes a completion transition of it.
    Charts::Transition& transition = AddTransition();
    transition.Events = events;
    return transition;
}

IStateChartStateEditor& State::Entry(StateChartOnEntryDelegate action)
{
    _onEntryActions.push_back(std::move(action));
    return *this;
}

IStateChartStateEditor& State::Do(StateChartDoActivityDelegate activity)
{
    _doActivityActions.push_back(std::move(activity));
    return *this;
}

IStateChartStateEditor& State::Exit(StateChartOnExitDelegate action)
{
    _onExitActions.push_back(std::move(action));
    return *this;
}

IStateChartEditor& State::Nest(const std::string& nestingName)
{
    const std::string& chartName = Engine::Require(_stateChartEditor, "The editor of a built chart").StateChartName();
    // A second call returns the same editor and ignores the new name. The name is cut to its stem,
    // so "charts/Door.cpp" becomes "Door".
    if (!_nestedEditor)
        _nestedEditor = std::make_unique<Charts::StateChartEditor>(chartName, std::filesystem::path(nestingName).stem(),
                                                                   _stateChart, this);
    return *_nestedEditor;
}

IStateChartEditor* State::StateChartEditor() const
{
    return _stateChartEditor;
}

void State::EndEditing()
{
    if (!Children.empty() && !_doActivityActions.empty())
        throw StateChartException("Error, composite state can't have Do action");
    for (const auto& transition : Transitions) {
        // Without events the transition follows completion. With events but no target it stays
        // inside the state, so without an effect it would do nothing.
        if (transition->Events.empty())
            MakeCompletionTransition(*transition, Guard::Forbidden);
        else if (!transition->TargetVertex && transition->Effects.empty())
            throw StateChartException("Error, must have effect");
    }

    // Copied out before the nested editor that holds it is destroyed.
    if (_nestedEditor)
        _onAbortChild = _nestedEditor->OnAbortCallback();
    _nestedEditor = nullptr;
    _stateChartEditor = nullptr;
}

void State::ExecuteEntry()
{
    CountActivity();
    StateChartHandler& chart = Handler->Chart();
    for (const auto& action : _onEntryActions)
        chart.AddEntryAction(action);
    // Queued last, so listeners hear of the entry after the state's own entry actions.
    chart.AddEntryAction([&chart, this] { chart.OnStateEntry(*this); });
}

bool State::ExecuteDoActivity()
{
    if (_doActivityActions.empty())
        return false;
    // With three activities, the first gets this token and the others get splits of it, so the
    // state is done when all three have completed. The tokens are all made before any activity
    // runs; otherwise a quick first one could end the activation alone.
    const DoActivityPtr first = Handler->GetDoActivity();
    for (const auto& activity : _doActivityActions) {
        const DoActivityPtr token = &activity == &_doActivityActions.front() ? first : first->Split();
        Handler->Chart().AddDoActivityAction([&activity, token] { activity(token); }, false);
    }
    return true;
}

void State::ExecuteExit(bool isSubState)
{
    StateChartHandler& chart = Handler->Chart();
    // A substate's actions each go to the front, so adding them backwards keeps their order.
    const std::size_t count = _onExitActions.size();
    // For a substate with actions a and b, b goes to the front and then a, which gives a, b ahead
    // of what was queued before.
    for (std::size_t index = 0; index < count; ++index)
        chart.AddExitAction(_onExitActions[isSubState ? count - 1 - index : index], isSubState);
    chart.AddExitAction([&chart, this] { chart.OnStateExit(*this); }, isSubState);
}

} // namespace Zavrinto::Core::Charts
