/*
 * Runs the game's top-level chart: a boot state followed by a main state, both inside one running
 * state that a dispose event ends. Callers ask for a scene switch through the two trigger methods,
 * which reset the shared model and then fire an event. Messages from the hub write into the same
 * model. A flag kept outside the model survives the reset, so a switch that begins behind an open
 * switch screen still finds it reported as open.
 */
#include "game/shell/GameStateChart.h"

#include "game/features/city/CityStateMessages.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/GameStateChartModel.h"
#include "game/shell/states/BootState.h"
#include "game/shell/states/MainState.h"
#include "game/ui/services/LoadingMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Core;

void GameStateChart::Initialize()
{
    _stateChart = StateChartFactory::Create(this, &GameStateChart::Describe);
    _stateChart->SetLogLevel(0);
    _stateChart->Start();

    IMessageHubService& hub = *_messageHubService;
    hub.Subscribe<LoadingMessages::SwitchStateUiOpenedMessage>(this, &GameStateChart::OnSwitchScreenOpened);
    hub.Subscribe(this, &GameStateChart::OnQuarterCompleted);
    // Whichever of these three messages comes first clears the flag, and the later ones change
    // nothing.
    hub.Subscribe<LoadingMessages::SwitchStateUiClosedMessage>(this, &GameStateChart::OnSwitchEnded);
    hub.Subscribe<CityStateMessages::CityLoadingComplete>(this, &GameStateChart::OnSwitchEnded);
    hub.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(this, &GameStateChart::OnSwitchEnded);
}

void GameStateChart::Dispose()
{
    // Null if Initialize never ran, and then there is no chart to end.
    if (_stateChart)
        _stateChart->Trigger(DisposeEvent);
}

void GameStateChart::TriggerEnterCityEvent()
{
    // The reset comes before the trigger, or it would wipe what the states entered by the event
    // have written.
    ClearModel();
    _performanceTrackingService->OnTriggerStateChange();
    _quarterService->DeselectQuarter();
    _stateChart->Trigger(GameStateEvents::EnterCityEvent);
}

void GameStateChart::TriggerEnterCityGroupEvent(const CityGroupViewConfiguration* viewConfiguration)
{
    ClearModel();
    // Stored after the reset, which sets it to null, and before the event, so that the next states
    // find it.
    _model->SelectedCityGroupViewConfiguration = viewConfiguration;
    _stateChart->Trigger(GameStateEvents::EnterCityGroupEvent);
}

void GameStateChart::Describe(IStateChartEditor& editor)
{
    auto& running = editor.State();
    editor.Initial().Transition().Target(running);
    // Covers a dispose during the boot, which has no transition for this event. The inner chart
    // handles it in the main state only.
    running.Event(DisposeEvent).Target(editor.Final());

    IStateChartEditor& inner = running.Nest();
    // State names are data that logs show, in the game state's dotted namespace.
    auto& boot =
        StateChartHelper::AddState(_stateFactory->Create<BootState>(), inner, "Zavrinto.Game.GameState.BootState");
    auto& main =
        StateChartHelper::AddState(_stateFactory->Create<MainState>(), inner, "Zavrinto.Game.GameState.MainState");
    inner.Initial().Transition().Target(boot);
    boot.Transition().Target(main);
    main.Event(DisposeEvent).Target(inner.Final());
}

void GameStateChart::ClearModel()
{
    _model->Clear();
    // The screen reports once per switch, and the next scene would wait for a second report for ever.
    if (_isBehindSwitchScreen)
        _model->SwitchStateUiOpen = true;
}

void GameStateChart::OnSwitchScreenOpened()
{
    _model->SwitchStateUiOpen = true;
    _isBehindSwitchScreen = true;
}

void GameStateChart::OnSwitchEnded()
{
    _isBehindSwitchScreen = false;
}

void GameStateChart::OnQuarterCompleted(const QuarterMessages::QuarterCompletedMessage& message)
{
    // The model has room for one quarter, so a second completion replaces a first that is still
    // waiting.
    _model->PendingCompletedTransitionQuarter = message.QuarterVO;
}

} // namespace Zavrinto::Game
