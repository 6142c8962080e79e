/*
 * Wires the methods of a state object into a chart editor as callbacks. Each AddState overload
 * goes through AddWithEntryAndExit for the name and the entry and exit callbacks, then adds what
 * its kind of state needs: nothing more, an activity, or a nested chart.
 */
#include "game/integration/state_chart/StateChartHelper.h"

#include "engine/core/FullTypeName.h"

namespace Zavrinto::Game {

using namespace Core;

namespace {

// `state` must not be null, as it is dereferenced for the name at once.
template <class GameState>
IStateChartStateEditor& AddWithEntryAndExit(const std::shared_ptr<GameState>& state, IStateChartEditor& editor,
                                            std::string name)
{
    // The captured pointers are what keeps the object alive with the chart.
    return editor.State(StateChartHelper::GetStateName(*state, std::move(name)))
        .Entry({state.get(), [state] { state->Entry(); }})
        .Exit({state.get(), [state] { state->Exit(); }});
}

} // namespace

IStateChartStateEditor& StateChartHelper::AddState(std::shared_ptr<AStateChartState> state, IStateChartEditor& editor,
                                                   std::string name)
{
    return AddWithEntryAndExit(state, editor, std::move(name));
}

IStateChartStateEditor& StateChartHelper::AddState(std::shared_ptr<AActivityStateChartState> state,
                                                   IStateChartEditor& editor, std::string name)
{
    // This callback is bound to a raw pointer, so it relies on the shared pointers that the entry
    // and exit callbacks capture.
    return AddWithEntryAndExit(state, editor, std::move(name)).Do({state.get(), &AActivityStateChartState::DoActivity});
}

IStateChartStateEditor& StateChartHelper::AddState(std::shared_ptr<ANestedStateChartState> state,
                                                   IStateChartEditor& editor, std::string name)
{
    IStateChartStateEditor& added = AddWithEntryAndExit(state, editor, std::move(name));
    state->SetupStateChart(added.Nest());
    return added;
}

std::string StateChartHelper::GetStateName(const Engine::Owner& state, std::string name)
{
    // Two unnamed states of one class get the same name, so give a name when adding a class twice.
    return name.empty() ? Engine::FullTypeName(typeid(state)) : name;
}

StateChartConditionDelegate StateChartEditorUtils::Negate(std::function<bool()> condition)
{
    return std::not_fn(std::move(condition));
}

} // namespace Zavrinto::Game
