/*
 * Wires the loop in which the city and the quarter replace each other. Each change passes through
 * an unload state, so the old scene is gone before the next one starts to load. A choice at the
 * start decides which scene comes first.
 */
#include "game/shell/states/MainState.h"

#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChart.h"
#include "game/shell/states/SceneStates.h"

namespace Zavrinto::Game {

void MainState::SetupStateChart(Core::IStateChartEditor& editor)
{
    auto& initialScene = editor.Choice("InitialSceneChoice");
    auto& city = StateChartHelper::AddState(_stateFactory->Create<CityState>(), editor);
    auto& unloadCity = StateChartHelper::AddState(_stateFactory->Create<UnloadCityState>(), editor);
    auto& quarter = StateChartHelper::AddState(_stateFactory->Create<QuarterState>(), editor);
    auto& unloadQuarter = StateChartHelper::AddState(_stateFactory->Create<UnloadQuarterState>(), editor);
    // Handed over as a function, so the player's progress is read when the choice asks and not
    // during setup.
    const auto hasCompletedInitialQuarter = [] { return DPL::QuarterDataProvider().HasCompletedInitialQuarter(); };

    editor.Initial().Transition().Target(initialScene);
    initialScene.Transition().Condition(hasCompletedInitialQuarter).Target(city);
    // The exact opposite of the line above, so one of the two ways is always open.
    initialScene.Transition().Condition(StateChartEditorUtils::Negate(hasCompletedInitialQuarter)).Target(quarter);
    city.Event(GameStateEvents::EnterCityGroupEvent).Target(unloadCity);
    // Without an event, this waits for the unload state to complete.
    unloadCity.Transition().Target(quarter);
    quarter.Event(GameStateEvents::EnterCityEvent).Target(unloadQuarter);
    unloadQuarter.Transition().Target(city);
}

void MainState::OnEntry()
{
    _performanceTrackingService->OnTriggerStateChange();
}

} // namespace Zavrinto::Game
