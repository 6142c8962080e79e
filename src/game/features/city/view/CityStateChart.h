/*
 * Declares the city scene's chart, its events and the services it draws on. Initialize builds and
 * starts the chart and must come before any other call, and Dispose ends it and drops the
 * subscriptions. In between, TriggerEnterQuarterEvent and the private handlers feed it events.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/FeaturesFwd.h"
#include "game/shell/states/FullScreenViewCounter.h"
#include "zavcore/state_chart/StateChartFactory.h"

namespace Zavrinto::Core {
class IMessageHubService;
}
namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

class CityGroupViewConfigurationFactory;
class GameStateChart;
class IBackButtonService;
class IPerformanceTrackingService;
class IQuarterService;
class StateFactory;
struct CityStateChartModel;
struct GameStateChartModel;

// Inline statics give the whole program one object per event, so the transitions and the places
// that trigger them refer to the same one.
struct CityStateEvents {
    inline static const auto SwitchToDefaultModeEvent =
        Core::StateChartFactory::CreateEvent("SwitchToDefaultModeEvent");
    inline static const auto SwitchToFullScreenPopupEvent =
        Core::StateChartFactory::CreateEvent("SwitchToFullScreenPopupEvent");
    inline static const auto SwitchToCityGroupEvent = Core::StateChartFactory::CreateEvent("SwitchToCityGroupEvent");
};

/// Runs the city scene, from its loading until the player enters a quarter. The scene's context owns it.
class CityStateChart final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    // Ends the chart from any nested state. Dispose is what triggers it.
    inline static const auto DisposeEvent = Core::StateChartFactory::CreateEvent();

    void Initialize() override;
    void Dispose() override;

    /// Ignored while a full-screen view is open.
    void TriggerEnterQuarterEvent(const QuarterPtr& quarter);

private:
    void Describe(Core::IStateChartEditor& editor);
    void DescribeMainState(Core::IStateChartEditor& editor);
    void Subscribe();
    // Also resets the popup flag, so events of this class other than DisposeEvent should go
    // through here.
    void TriggerEvent(const Core::StateChartEvent& event);
    // For a quarter just built or prestiged: marks it as pending, then enters it in the ordinary
    // way.
    void EnterNewQuarter(const QuarterPtr& quarter);
    void OnRegisterBackButtonConsumer();
    void OnLastFullScreenViewClosed();
    bool IsNewQuarter() const;
    void TriggerGameStateUnloadCity();

    Engine::Inject<StateFactory> _stateFactory;
    Engine::Inject<CityStateChartModel> _model;
    // Carries the selected layout to the game's chart and the completed quarter from it.
    Engine::Inject<GameStateChartModel> _gameStateChartModel;
    Engine::Inject<CityGroupViewConfigurationFactory> _viewConfigurationFactory;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<IQuarterService> _quarterService;
    Engine::Inject<GameStateChart> _gameStateChart;
    Engine::Inject<IBackButtonService> _backButtonService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Modules::IApplicationService> _applicationService;
    Engine::Inject<IPerformanceTrackingService> _performanceTrackingService;
    // Null until Initialize has run.
    Core::StateChartPtr _stateChart;
    FullScreenViewCounter _fullScreenViews;
};

} // namespace Zavrinto::Game
