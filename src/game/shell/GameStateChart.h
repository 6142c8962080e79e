#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/quarter/QuarterMessages.h"
#include "zavcore/state_chart/StateChartFactory.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class IPerformanceTrackingService;
class IQuarterService;
class StateFactory;
struct CityGroupViewConfiguration;
struct GameStateChartModel;

struct GameStateEvents {
    inline static const auto EnterCityEvent = Core::StateChartFactory::CreateEvent("EnterCityEvent");
    inline static const auto EnterCityGroupEvent = Core::StateChartFactory::CreateEvent("EnterCityGroupEvent");
};

/// Boots the game, and then switches between the city scene and the quarter scene. The main context owns it.
/// Trigger a switch from a button or another chart, never from an action of this one.
class GameStateChart final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    inline static const auto DisposeEvent = Core::StateChartFactory::CreateEvent();

    void Initialize() override;
    void Dispose() override;

    /// Deselects the quarter, also where no switch follows.
    void TriggerEnterCityEvent();
    void TriggerEnterCityGroupEvent(const CityGroupViewConfiguration* viewConfiguration);

private:
    void Describe(Core::IStateChartEditor& editor);
    void ClearModel();
    void OnSwitchScreenOpened();
    void OnSwitchEnded();
    void OnQuarterCompleted(const QuarterMessages::QuarterCompletedMessage& message);

    Engine::Inject<StateFactory> _stateFactory;
    Engine::Inject<GameStateChartModel> _model;
    Engine::Inject<IQuarterService> _quarterService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<IPerformanceTrackingService> _performanceTrackingService;
    Core::StateChartPtr _stateChart;
    bool _isBehindSwitchScreen = false;
};

} // namespace Zavrinto::Game
