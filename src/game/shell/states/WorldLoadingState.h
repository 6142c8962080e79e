#pragma once

#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IUiDefinition;
class IUiService;
class UiLayerDefinition;
} // namespace Zavrinto::Core
namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class ICameraService;
class IEventTrackingService;
class IPerformanceTrackingService;
class ITemplateViewFactory;
class LoadFailureAlert;
class WorldCameraModel;
struct GameStateChartModel;

/// What loading the city and loading a quarter have in common: the camera stays off while the view factories load and
/// the world is drawn, and then the panels open and the loading screens go.
class WorldLoadingState : public AActivityStateChartState {
protected:
    void OnEntry() override;
    /// The factories are ready. What this throws ends in the alert that offers a reload.
    virtual void DrawWorld() = 0;
    /// The openings of the panels that only this scene has.
    virtual std::vector<Engine::Routine> OpenPanels() = 0;

    /// Completes the state, now or as soon as the switch screen is opaque. It goes on waiting if the state is left.
    void RevealWorld();
    void TrackReadyToPlay();

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<ICameraService> _cameraService;
    Engine::Inject<GameStateChartModel> _gameStateChartModel;
    Engine::Inject<IPerformanceTrackingService> _performanceTrackingService;

private:
    void OnDoActivity() override;
    Engine::Routine Load();
    void EnableCamera();
    void UiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Modules::CameraController> _cameraController;
    Engine::Inject<WorldCameraModel> _worldCameraModel;
    Engine::Inject<IEventTrackingService> _eventTrackingService;
    Engine::Inject<LoadFailureAlert> _loadFailureAlert;
    Engine::InjectAll<ITemplateViewFactory> _viewFactories;
};

} // namespace Zavrinto::Game
