/*
 * Brings up the city map in stages. Entry selects the default city, drawing fills in the quarters
 * and properties, places the camera, reveals the world and shows the streets, and leaving the
 * state announces that loading is over and reports it to tracking. The camera goes to the property
 * visited last or, failing that, to the quarter that best matches the player's progress. A second,
 * smaller state only shows streets.
 */
#include "game/features/city/view/CityLoadingState.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/city/view/CityModeStates.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/property/view/IPropertyViewDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChartModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/world/camera/ICameraService.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "game/world/layout/QuarterStreetBlockView.h"
#include "schema/quarter.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// A quarter without a street block is passed over. Pieces are set to a fixed state and not
// toggled, so showing a block twice does no harm.
void Show(const StreetBlock* block)
{
    if (!block)
        return;
    for (const auto& piece : block->ShowWhenVisible)
        piece->SetActive(true);
    for (const auto& piece : block->HideWhenVisible)
        piece->SetActive(false);
}

// A quarter in prestige has been finished before, so it counts like a complete one. A null quarter
// doesn't.
bool WasCompletedOnce(const QuarterVO* quarter)
{
    return quarter && (quarter->CurrentState == PRESTIGING || quarter->CurrentState == COMPLETE);
}

} // namespace

void CityLoadingState::OnEntry()
{
    // The selection comes before the base class's entry, so whatever that sets off already finds a
    // selected city.
    _cityService->SelectCity(Require(DPL::CitiesDataProvider().GetDefaultCity(), "The default city").DefinitionId());
    WorldLoadingState::OnEntry();
}

void CityLoadingState::OnExit()
{
    // Sent on leaving the state and not from DrawWorld, so listeners aren't told while the chart
    // is still in it.
    _messageHubService->Publish(CityStateMessages::CityLoadingComplete{});
    TrackReadyToPlay();
    _performanceTrackingService->TrackCityLoadedPerformanceEvent();
}

void CityLoadingState::DrawWorld()
{
    // A quarter that was just completed is drawn by its completion sequence.
    const QuarterPtr completed = _gameStateChartModel->PendingCompletedTransitionQuarter;
    // With no completion pending the argument is null, and no quarter is left out.
    _cityQuarterPresenter->RefreshQuarters(completed ? completed->QuarterDefinition : nullptr);
    _cityPropertyPresenter->InitPresenter();
    ShowCity();
    ShowStreets();
    // RevealWorld has completed the state already, unless it still waits for the switch screen.
    Complete();
}

std::vector<Routine> CityLoadingState::OpenPanels()
{
    return {_uiService->OpenUiListAsync(CityDefaultState::DefaultPanels, UiLayers::Panels)};
}

void CityLoadingState::ShowCity()
{
    const Vector3 target = CameraTarget();
    _cameraService->SwitchCameraMode(CameraModeType::CITY, /*instant=*/true);
    _cameraService->TeleportCameraToPosition(target);
    // Comes after the mode switch and the teleport, so the world isn't revealed with the camera
    // still elsewhere.
    RevealWorld();
}

void CityLoadingState::ShowStreets()
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    const auto isInReach = [&](const QuarterDefinition& quarter) { return quarters.IsRequiredQuarterBuilt(quarter); };
    for (const QuarterDefinition* quarter : quarters.GetQuartersWithRequirement(isInReach, WasCompletedOnce))
        Show(_positionsRegistry->GetStreetBlock(*quarter));
}

Vector3 CityLoadingState::CameraTarget() const
{
    // The cast gives null both when nothing was visited and when the last visit was to a quarter.
    // Either way the choice falls to QuarterToLookAt, and without a quarter to the world's origin.
    if (const auto property = std::dynamic_pointer_cast<PropertyVO>(DPL::CitiesDataProvider().LastVisitedCityGroup()))
        return _propertyViewDataProvider->GetPropertyCenterPosition(*property->PropertyDefinition);

    const QuarterDefinition* quarter = QuarterToLookAt();
    return quarter ? _quarterViewDataProvider->GetQuarterCenterPosition(*quarter) : Vector3(0);
}

// Tries the unfinished quarter first, then the one completed last, then an unbuilt one on the map,
// then the first on the map. Null is left only when no placeholder has a definition.
const QuarterDefinition* CityLoadingState::QuarterToLookAt() const
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    if (const QuarterPtr unfinished = quarters.GetNotCompletedQuarter())
        return unfinished->QuarterDefinition;
    if (const QuarterPtr latest = quarters.GetLatestCompletedQuarter())
        return latest->QuarterDefinition;

    IQuarterDataProvider::Definitions onMap;
    // Placeholders without a definition are skipped: from A, none, B the list becomes A, B, and A
    // is the last resort.
    for (const auto& placeholder : _positionsRegistry->quarterPlaceholders) {
        if (const QuarterDefinition* definition = placeholder->QuarterDefinition())
            onMap.push_back(definition);
    }
    if (const QuarterDefinition* unbuilt = quarters.GetAnyUnbuiltQuarter(onMap))
        return unbuilt;
    return onMap.empty() ? nullptr : onMap.front();
}

// Tests only whether the required quarter is built, without the completion filter that ShowStreets
// passes on. Nothing here waits, so the state completes within the same call.
void LoadStreetsState::OnDoActivity()
{
    for (const QuarterDefinition* quarter : DPL::GameDefinitionDataProvider().GetAll<QuarterDefinition>()) {
        if (DPL::QuarterDataProvider().IsRequiredQuarterBuilt(*quarter))
            Show(_positionsRegistry->GetStreetBlock(*quarter));
    }
    Complete();
}

} // namespace Zavrinto::Game
