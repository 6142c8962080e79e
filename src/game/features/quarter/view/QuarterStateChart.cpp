/*
 * Builds the quarter scene's state chart and turns hub messages and full-screen view changes into
 * its events. Initialize creates and starts the chart before it subscribes, so a handler always
 * finds a chart to trigger. The outer level holds a main state and a dispose state, and the modes
 * are nested inside main. Focus requests travel through the shared model, which the handler fills
 * before the event fires.
 */
#include "game/features/quarter/view/QuarterStateChart.h"

#include "engine/core/Exceptions.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/view/QuarterLoadingStates.h"
#include "game/features/quarter/view/QuarterModeStates.h"
#include "game/features/quarter/view/QuarterStateChartModel.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/DPL.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Core;

namespace {

/// A state's name is data that logs and diagnostics show: the feature's dotted namespace, which C++ spells otherwise.
std::string StateName(std::string_view className)
{
    // "QuarterLoadingState" becomes "Zavrinto.Game.Features.City.QuarterLoadingState".
    return "Zavrinto.Game.Features.City." + std::string(className);
}

} // namespace

void QuarterStateChart::Initialize()
{
    _stateChart = StateChartFactory::Create(this, &QuarterStateChart::Describe);
    _stateChart->SetLogLevel(0);
    _stateChart->Start();

    IMessageHubService& hub = *_messageHubService;
    hub.Subscribe(this, &QuarterStateChart::OnTriggerQuarterStateEventMessage);
    hub.Subscribe<QuarterStateMessages::EnterDefaultStateMessage>(this, &QuarterStateChart::OnEnterDefaultStateMessage);
    hub.Subscribe(this, &QuarterStateChart::OnEnterFocusStateMessage);
    _fullScreenViews.Start(*_uiService,
                           {this, [this] { TriggerEvent(QuarterStateEvents::SwitchToFullScreenPopupEvent); }},
                           {this, &QuarterStateChart::OnLastFullScreenViewClosed});
}

void QuarterStateChart::Dispose()
{
    // The counter stops first, so that its callbacks no longer send mode events to a chart that is
    // shutting down.
    _fullScreenViews.Stop();
    // The chart is null if Initialize never ran.
    if (_stateChart)
        _stateChart->Trigger(DisposeEvent);
    _messageHubService->UnsubscribeAll(this);
}

void QuarterStateChart::TriggerEvent(const StateChartEvent& event)
{
    // Needs the chart that Initialize creates; there is no null check here.
    _stateChart->Trigger(event);
}

void QuarterStateChart::Describe(IStateChartEditor& editor)
{
    auto& main = editor.State();
    auto& dispose = StateChartHelper::AddState(_stateFactory->Create<QuarterDisposeState>(), editor,
                                               StateName("QuarterDisposeState"));
    editor.Initial().Transition().Target(main);
    // The event sits on the outer state, so it leaves whichever nested state is current, loading
    // included, without a transition from each of them.
    main.Event(DisposeEvent).Target(dispose);
    dispose.Transition().Target(editor.Final());
    DescribeMainState(main.Nest());
}

void QuarterStateChart::DescribeMainState(IStateChartEditor& editor)
{
    StateFactory& factory = *_stateFactory;
    auto& initialChoice = editor.Choice("InitialQuarterChoice");
    auto& initialQuarter =
        StateChartHelper::AddState(factory.Create<QuarterInitialState>(), editor, StateName("QuarterInitialState"));
    auto& loading =
        StateChartHelper::AddState(factory.Create<QuarterLoadingState>(), editor, StateName("QuarterLoadingState"));
    auto& defaultMode =
        StateChartHelper::AddState(factory.Create<QuarterDefaultState>(), editor, StateName("QuarterDefaultState"));
    auto& fullScreen = StateChartHelper::AddState(factory.Create<QuarterFullScreenPopupState>(), editor,
                                                  StateName("QuarterFullScreenPopupState"));
    auto& focus = StateChartHelper::AddState(factory.Create<QuarterBuildingFocusState>(), editor,
                                             StateName("QuarterBuildingFocusState"));
    // Kept as a function, so the answer is read when the choice is evaluated and not while the
    // chart is being described.
    const auto isInitialQuarterCompleted = [] { return DPL::QuarterDataProvider().HasCompletedInitialQuarter(); };

    editor.Initial().Transition().Target(initialChoice);
    initialChoice.Transition().Condition(isInitialQuarterCompleted).Target(loading);
    // The negated condition makes the two branches exclude each other and cover both answers. With
    // the initial quarter completed the chart goes straight to loading; otherwise it passes
    // through QuarterInitialState first.
    initialChoice.Transition()
        .Condition(StateChartEditorUtils::Negate(isInitialQuarterCompleted))
        .Target(initialQuarter);
    initialQuarter.Transition().Target(loading);
    loading.Transition().Target(defaultMode);
    // Full screen can be entered from the default mode alone. The focus state has no transition
    // for this event, so a full-screen view opened during a focus doesn't change the mode.
    defaultMode.Event(QuarterStateEvents::SwitchToFullScreenPopupEvent).Target(fullScreen);
    defaultMode.Event(QuarterStateEvents::SwitchToFocusBuildingModeEvent).Target(focus);
    fullScreen.Event(QuarterStateEvents::SwitchToDefaultModeEvent).Target(defaultMode);
    fullScreen.Event(QuarterStateEvents::SwitchToFocusBuildingModeEvent).Target(focus);
    focus.Event(QuarterStateEvents::SwitchToDefaultModeEvent).Target(defaultMode);
    // Lets a focus move straight to another building. The zoom saved by the first focus survives,
    // as the default state isn't entered in between.
    focus.Event(QuarterStateEvents::SwitchToFocusBuildingModeEvent).Target(focus);
}

void QuarterStateChart::OnTriggerQuarterStateEventMessage(
    const QuarterStateMessages::TriggerQuarterStateEventMessage& message)
{
    TriggerEvent(Engine::Require(message.QuarterState, "The event to trigger"));
}

void QuarterStateChart::OnEnterDefaultStateMessage()
{
    TriggerEvent(QuarterStateEvents::SwitchToDefaultModeEvent);
}

void QuarterStateChart::OnEnterFocusStateMessage(const QuarterStateMessages::EnterFocusStateMessage& message)
{
    // Both values must be in the model before the event, because QuarterBuildingFocusState reads
    // them on entry.
    _model->FocusConfiguration = message.FocusConfiguration;
    _model->CloseAllUi = message.CloseAllUi;
    TriggerEvent(QuarterStateEvents::SwitchToFocusBuildingModeEvent);
}

void QuarterStateChart::OnLastFullScreenViewClosed()
{
    // The focus state also accepts the default-mode event. Without this check, a full-screen view
    // closing after a building has been focused would end that focus.
    if (_model->IsInFullScreenPopupState)
        TriggerEvent(QuarterStateEvents::SwitchToDefaultModeEvent);
}

} // namespace Zavrinto::Game
