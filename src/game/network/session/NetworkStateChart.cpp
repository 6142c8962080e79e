/*
 * Wraps the session in an outer chart of one nested state, so that a reload can end it from
 * wherever it stands. StartStateMachine builds and starts the chart, the states report back
 * through TriggerEvent and SetCurrentNetworkStatus, and OnApplicationReload disposes of it.
 */
#include "game/network/session/NetworkStateChart.h"

#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/network/session/SessionState.h"
#include "modules/application/ApplicationMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/state_chart/StateChartFactory.h"

namespace Zavrinto::Game {
namespace {

const Core::StateChartEvent DisposeEvent = Core::StateChartFactory::CreateEvent();

} // namespace

void NetworkStateChart::StartStateMachine()
{
    _hub.Subscribe<Modules::ApplicationMessages::OnReload>(this, &NetworkStateChart::OnApplicationReload);
    _stateChart = Core::StateChartFactory::Create(this, &NetworkStateChart::SetupStateChart);
    _stateChart->SetLogLevel(0);
    _stateChart->Start();
}

void NetworkStateChart::TriggerEvent(const Core::IStateChartEvent& event)
{
    if (_stateChart)
        _stateChart->Trigger(event);
}

void NetworkStateChart::SetCurrentNetworkStatus(NetworkStatus status)
{
    // Stored before it is published, so a subscriber that asks for CurrentNetworkStatus gets the
    // new value.
    _currentNetworkStatus = status;
    _hub.Publish(NetworkMessages::NetworkStatusChangedMessage{.Status = status});
}

void NetworkStateChart::SetupStateChart(Core::IStateChartEditor& editor)
{
    auto& initial = editor.Initial();
    auto& session = StateChartHelper::AddState(_stateFactory.Create<Network::SessionState>(), editor);
    auto& ended = editor.Final();

    initial.Transition().Target(session);
    // This transition sits on the outer state and therefore covers all the states nested in it.
    session.Event(DisposeEvent).Target(ended);
}

void NetworkStateChart::OnApplicationReload()
{
    // StartStateMachine subscribes again, so a later start hears reloads as well.
    _hub.UnsubscribeAll(this);
    TriggerEvent(DisposeEvent);
}

} // namespace Zavrinto::Game
