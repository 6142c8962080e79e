#pragma once

#include "game/network/NetworkMessages.h"
#include "zavcore/state_chart/IStateChart.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class StateFactory;

/// Runs the session: login, design data, the player's state, then the push socket. The main context owns it; the boot
/// starts it once a server is selected, and a reload ends it.
class NetworkStateChart final : public Engine::Owner {
public:
    NetworkStateChart(StateFactory& stateFactory, Core::IMessageHubService& hub)
        : _stateFactory(stateFactory), _hub(hub)
    {}

    void StartStateMachine();
    /// Does nothing before the start. Not from inside another trigger.
    void TriggerEvent(const Core::IStateChartEvent& event);

    NetworkStatus CurrentNetworkStatus() const { return _currentNetworkStatus; }
    /// Announced also when it is unchanged.
    void SetCurrentNetworkStatus(NetworkStatus status);

private:
    void SetupStateChart(Core::IStateChartEditor& editor);
    void OnApplicationReload();

    StateFactory& _stateFactory;
    Core::IMessageHubService& _hub;
    NetworkStatus _currentNetworkStatus = NetworkStatus::Undefined;
    Core::StateChartPtr _stateChart;
};

} // namespace Zavrinto::Game
