/*
 * Brings a loaded scene to the point where the player sees it. The camera is registered and hidden
 * on entry, then Load prepares the view factories and calls DrawWorld. Nothing here calls
 * RevealWorld: the derived state has to, and only then does EnableCamera show the world and
 * complete the state.
 */
#include "game/shell/states/WorldLoadingState.h"

#include "engine/render/Camera.h"
#include "game/assets/TemplateViewFactory.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/shell/GameStateChartModel.h"
#include "game/shell/LoadFailureAlert.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/LoadingMessages.h"
#include "game/ui/services/WorldCameraModel.h"
#include "modules/camera/CameraController.h"
#include "modules/helpers/CoroutineHelper.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

void WorldLoadingState::OnEntry()
{
    _worldCameraModel->SetWorldCamera(&_cameraController->Camera());
    _cameraController->SetVisible(false);
}

void WorldLoadingState::OnDoActivity()
{
    _coroutineService->StartCoroutine(Load());
}

Routine WorldLoadingState::Load()
{
    std::vector<Routine> loads;
    for (ITemplateViewFactory* factory : _viewFactories.Get())
        loads.push_back(factory->Initialize());
    // DrawWorld relies on the factories, so it waits for all of them together.
    co_yield CoroutineHelper::RunInParallel(std::move(loads));

    try {
        DrawWorld();
    } catch (const std::exception& exception) {
        _loadFailureAlert->Show(std::string("Could not show the scene: ") + exception.what());
    }
}

void WorldLoadingState::RevealWorld()
{
    // If the switch screen is already open, its message may have passed, so waiting for it could
    // last forever.
    if (_gameStateChartModel->SwitchStateUiOpen)
        EnableCamera();
    else
        _messageHubService->Subscribe<LoadingMessages::SwitchStateUiOpenedMessage>(this,
                                                                                   &WorldLoadingState::EnableCamera);
}

void WorldLoadingState::EnableCamera()
{
    std::vector<Routine> openings = OpenPanels();
    openings.push_back(_uiService->OpenUiAsync(UiViews::BlimpNotification, UiLayers::BlimpNotification));
    openings.push_back(_uiService->OpenUiAsync(UiViews::LootFeedback, UiLayers::LootFeedback));
    openings.push_back(_uiService->OpenUiAsync(UiViews::ToastNotificationsPanel, UiLayers::ToastNotifications));
    // Started without waiting, so a slow panel does not hold back the camera or Complete.
    _coroutineService->StartCoroutine(CoroutineHelper::RunInParallel(std::move(openings)));

    _messageHubService->UnsubscribeAll(this);
    _cameraController->SetVisible(true);
    // Listening comes first, as a screen without a closing animation is gone within the call.
    _uiService->UiClosed.Add(this, &WorldLoadingState::UiClosed);
    _uiService->CloseAllUiOnLayer(UiLayers::Loading);
    Complete();
}

void WorldLoadingState::UiClosed(const Core::IUiDefinition& /*view*/, const Core::UiLayerDefinition& layer)
{
    // Layers are compared by address, so a copy of the layer would not match.
    if (&layer != &UiLayers::Loading)
        return;
    // Removed at the first match, so the cleanup runs once per reveal. The boot's loading screen
    // lies on the InitialLoading layer and goes only now, after the screen above has closed.
    _uiService->UiClosed.Remove(this, &WorldLoadingState::UiClosed);
    _uiService->UnloadAllUiOnLayer(UiLayers::InitialLoading);
}

void WorldLoadingState::TrackReadyToPlay()
{
    _eventTrackingService->TrackReadyToPlay();
    _performanceTrackingService->TrackApplicationStartupTime();
}

} // namespace Zavrinto::Game
