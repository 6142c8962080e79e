/*
 * Builds and drives the state chart of the city scene. After loading it shows a just completed
 * quarter, if there is one, and settles in the default mode, from which full-screen popups and
 * entering a quarter branch off. Hub messages and the full-screen view counter are turned into
 * chart events, and the data that the chart's conditions read is written to the shared models
 * before the event is triggered. Both ways out of the city pass the selected layout to the game's
 * own chart.
 */
#include "game/features/city/view/CityStateChart.h"

#include "engine/core/Exceptions.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/view/BuildQuarterOnCityState.h"
#include "game/features/city/view/CityLoadingState.h"
#include "game/features/city/view/CityModeStates.h"
#include "game/features/city/view/CityStateChartModel.h"
#include "game/features/city/view/CompletedQuarterOnCityCityState.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/GameStateChart.h"
#include "game/shell/GameStateChartModel.h"
#include "game/ui/services/IBackButtonService.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Core;

namespace {

/// A state's name is data that logs and diagnostics show: the feature's dotted namespace, which C++ spells otherwise.
std::string StateName(std::string_view className)
{
    return "Zavrinto.Game.Features.City." + std::string(className);
}

} // namespace

void CityStateChart::Initialize()
{
    // The chart must exist and be started before anything is subscribed, because the handlers
    // trigger events on it without a null check.
    _stateChart = StateChartFactory::Create(this, &CityStateChart::Describe);
    _stateChart->SetLogLevel(0);
    _stateChart->Start();

    Subscribe();
    // The first callback moves the chart to the popup state, the second brings it back once the
    // last full-screen view has closed.
    _fullScreenViews.Start(*_uiService, {this, [this] { TriggerEvent(CityStateEvents::SwitchToFullScreenPopupEvent); }},
                           {this, &CityStateChart::OnLastFullScreenViewClosed});
}

void CityStateChart::Dispose()
{
    // Stopped first, so that closing views no longer send events to a chart that is being disposed
    // of.
    _fullScreenViews.Stop();
    // The chart is null if Initialize never ran. DisposeEvent goes straight to the chart and so
    // leaves the popup flag alone.
    if (_stateChart)
        _stateChart->Trigger(DisposeEvent);
    _messageHubService->UnsubscribeAll(this);
}

void CityStateChart::Describe(IStateChartEditor& editor)
{
    auto& main = editor.State();
    auto& dispose =
        StateChartHelper::AddState(_stateFactory->Create<CityDisposeState>(), editor, StateName("CityDisposeState"));
    editor.Initial().Transition().Target(main);
    // Set on the outer state, so the event leaves whichever nested state is active without each of
    // them having to handle it.
    main.Event(DisposeEvent).Target(dispose);
    dispose.Transition().Target(editor.Final());
    DescribeMainState(main.Nest());
}

// Creates the nested states first and wires them afterwards, since the transitions refer to one
// another's states. A transition without an event is taken when its source state completes.
void CityStateChart::DescribeMainState(IStateChartEditor& editor)
{
    StateFactory& factory = *_stateFactory;
    auto& loading =
        StateChartHelper::AddState(factory.Create<CityLoadingState>(), editor, StateName("CityLoadingState"));
    auto& completedChoice = editor.Choice("CompletedQuarterChoice");
    auto& completion = StateChartHelper::AddState(factory.Create<CompletedQuarterOnCityCityState>(), editor,
                                                  StateName("CompletedQuarterOnCityCityState"));
    auto& defaultMode =
        StateChartHelper::AddState(factory.Create<CityDefaultState>(), editor, StateName("CityDefaultState"));
    auto& fullScreen = StateChartHelper::AddState(factory.Create<CityFullScreenPopupState>(), editor,
                                                  StateName("CityFullScreenPopupState"));
    auto& newChoice = editor.Choice("NewOrExistingQuarterChoice");
    auto& construction = StateChartHelper::AddState(factory.Create<BuildQuarterOnCityState>(), editor,
                                                    StateName("BuildQuarterOnCityState"));
    // A second instance, separate from the one in Describe: this one is reached by entering a
    // quarter, the other by DisposeEvent.
    auto& leaving =
        StateChartHelper::AddState(factory.Create<CityDisposeState>(), editor, StateName("CityDisposeState"));

    // The conditions read the models when the chart reaches the choice, not while it is being
    // described.
    const auto isCompletedQuarter = [this] {
        return _gameStateChartModel->PendingCompletedTransitionQuarter != nullptr;
    };
    const auto isNewQuarter = [this] { return IsNewQuarter(); };
    const Engine::Callback<> unloadCity{this, &CityStateChart::TriggerGameStateUnloadCity};

    editor.Initial().Transition().Target(loading);
    loading.Transition().Target(completedChoice);
    completedChoice.Transition().Condition(isCompletedQuarter).Target(completion);
    // The second condition negates the first, so exactly one branch of the choice applies.
    completedChoice.Transition().Condition(StateChartEditorUtils::Negate(isCompletedQuarter)).Target(defaultMode);
    completion.Transition().Target(defaultMode);
    defaultMode.Event(CityStateEvents::SwitchToFullScreenPopupEvent).Target(fullScreen);
    // Only the default mode has a transition for this event, so a request that arrives during
    // loading or construction moves nothing.
    defaultMode.Event(CityStateEvents::SwitchToCityGroupEvent).Target(newChoice);
    newChoice.Transition().Condition(isNewQuarter).Target(construction);
    newChoice.Transition().Condition(StateChartEditorUtils::Negate(isNewQuarter)).Effect(unloadCity).Target(leaving);
    // A new quarter reaches the same unloading as an existing one, but only after its construction
    // has been shown.
    construction.Transition().Effect(unloadCity).Target(leaving);
    fullScreen.Event(CityStateEvents::SwitchToDefaultModeEvent).Target(defaultMode);
}

void CityStateChart::Subscribe()
{
    // Generic lambdas serve several message types, as each of them carries the quarter in a field
    // of the same name.
    const auto enter = [this](const auto& message) { TriggerEnterQuarterEvent(message.QuarterVO); };
    const auto enterNew = [this](const auto& message) { EnterNewQuarter(message.QuarterVO); };

    IMessageHubService& hub = *_messageHubService;
    hub.Subscribe<CityStateMessages::EnterQuarterStateMessage>(this, enter);
    hub.Subscribe<QuarterMessages::QuarterBuildMessage>(this, enterNew);
    hub.Subscribe<QuarterMessages::QuarterPrestigedMessage>(this, enterNew);
    hub.Subscribe<BackButtonMessages::RegisterBackButtonConsumerMessage>(this,
                                                                         &CityStateChart::OnRegisterBackButtonConsumer);
}

void CityStateChart::TriggerEvent(const StateChartEvent& event)
{
    // Cleared before the trigger, so that a value set by the state being entered is not
    // overwritten afterwards.
    _model->IsInFullScreenPopupState = false;
    _stateChart->Trigger(event);
}

void CityStateChart::TriggerEnterQuarterEvent(const QuarterPtr& quarter)
{
    // Leaves before anything is changed, so the selected quarter and layout stay as they were.
    if (_model->IsInFullScreenPopupState)
        return;

    const QuarterDefinition* definition = Engine::Require(quarter, "The quarter to enter").QuarterDefinition;
    _performanceTrackingService->OnTriggerStateChange();
    // The layout has to be selected before the event: IsNewQuarter compares against it and the
    // unloading passes it on. The same goes for the quarter selection, which must be in place by
    // the time the chart moves.
    _gameStateChartModel->SelectedCityGroupViewConfiguration =
        _viewConfigurationFactory->GetViewConfiguration(definition->DefinitionId);
    _quarterService->SelectQuarter(definition);
    TriggerEvent(CityStateEvents::SwitchToCityGroupEvent);
}

void CityStateChart::EnterNewQuarter(const QuarterPtr& quarter)
{
    // Set before the event because the choice reads it. It also stays set if the request is
    // ignored on account of an open popup.
    _model->PendingConstructTransitionQuarter = quarter;
    TriggerEnterQuarterEvent(quarter);
}

void CityStateChart::OnRegisterBackButtonConsumer()
{
    _backButtonService->RegisterBackButtonConsumer(BackButtonConsumerType::ExitApp,
                                                   {this, [this] { _applicationService->QuitApp(); }});
}

void CityStateChart::OnLastFullScreenViewClosed()
{
    // Without the flag the chart is not in the popup state, and the closing of a view needs no
    // answer.
    if (_model->IsInFullScreenPopupState)
        TriggerEvent(CityStateEvents::SwitchToDefaultModeEvent);
}

// True when the pending quarter is the one being entered. With quarter A just built, entering A
// leads through the construction state, while entering B goes straight to unloading although A is
// still pending.
bool CityStateChart::IsNewQuarter() const
{
    const QuarterPtr& pending = _model->PendingConstructTransitionQuarter;
    const CityGroupViewConfiguration* selected = _gameStateChartModel->SelectedCityGroupViewConfiguration;
    return pending && selected && pending->DefinitionId() == selected->CityGroupDefinitionId;
}

void CityStateChart::TriggerGameStateUnloadCity()
{
    _gameStateChart->TriggerEnterCityGroupEvent(_gameStateChartModel->SelectedCityGroupViewConfiguration);
}

} // namespace Zavrinto::Game
