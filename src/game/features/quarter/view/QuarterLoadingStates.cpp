/*
 * Brings the game into a quarter in two steps. The initial state selects the default city and its
 * first quarter, finds a layout and leaves it in the GameStateChartModel; the loading state takes
 * it from there, draws the quarter, sets the camera, opens the panels and reports that loading is
 * done. The second therefore relies on a layout having been stored before it runs.
 */
#include "game/features/quarter/view/QuarterLoadingStates.h"

#include "engine/core/Exceptions.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/FocusQuarterPresenter.h"
#include "game/features/quarter/view/QuarterModeStates.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChartModel.h"
#include "game/shell/LoadFailureAlert.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/camera/ICameraService.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterInitialState::OnDoActivity()
{
    const CityPtr city = DPL::CitiesDataProvider().GetDefaultCity();
    const QuarterDefinition* quarter = city ? city->CityDefinition->InitialQuarter : nullptr;
    // A missing city and a city without an initial quarter end alike: an alert, and no Complete.
    if (!quarter) {
        _loadFailureAlert->Show("The player has no city with an initial quarter.");
        return;
    }
    // Selected before the layout is looked up, so the selection stands even when none is found.
    _cityService->SelectCity(city->DefinitionId());
    _quarterService->SelectQuarter(quarter);

    const CityGroupViewConfiguration* layout = FindLayout(quarter->DefinitionId);
    if (!layout) {
        _loadFailureAlert->Show("There is no layout for the initial quarter " + quarter->DefinitionId + ".");
        return;
    }
    _gameStateChartModel->SelectedCityGroupViewConfiguration = layout;
    Complete();
}

const CityGroupViewConfiguration* QuarterInitialState::FindLayout(const std::string& quarterId) const
{
    const CityGroupViewConfiguration* authored = _scenePositions->InitialQuarterViewConfiguration();
    if (authored && authored->CityGroupDefinitionId == quarterId)
        return authored;

    // Reached both when nothing is authored in the scene and when what is there belongs to another
    // quarter. The factory's answer may still be null, which OnDoActivity turns into an alert.
    Core::CoreLogger::Error(
        LoggerGame::Game_Error,
        "Initial configuration in CityGroupScenePositions does not match initial quarter from game design.");
    return _viewConfigurationFactory->GetViewConfiguration(quarterId);
}

void QuarterLoadingState::OnExit()
{
    _messageHubService->Publish(QuarterStateMessages::QuarterLoadingComplete{});
    TrackReadyToPlay();
    _performanceTrackingService->TrackQuarterLoadedPerformanceEvent();
}

void QuarterLoadingState::DrawWorld()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    _focusQuarterPresenter->Init(
        Require(_gameStateChartModel->SelectedCityGroupViewConfiguration, "The quarter's layout"), quarter);

    // A completed quarter is still drawn and revealed, but the camera isn't switched; the player
    // gets a message instead.
    if (quarter && quarter->IsComplete()) {
        _messageHubService->Publish(AlertMessages::ShowInfoMessage{
            .MessageText = "This quarter is completed and cannot be entered anymore",
            .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Ok),
        });
    } else {
        _cameraService->SwitchCameraMode(CameraModeType::QUARTER, /*instant=*/true);
    }
    RevealWorld();
}

std::vector<Routine> QuarterLoadingState::OpenPanels()
{
    // Hands both opening routines to the caller; nothing is awaited here.
    return {_uiService->OpenUiListAsync(QuarterDefaultState::DefaultPanels, UiLayers::Panels),
            _uiService->OpenUiAsync(UiViews::QuestsPanel, UiLayers::CityPanels)};
}

} // namespace Zavrinto::Game
