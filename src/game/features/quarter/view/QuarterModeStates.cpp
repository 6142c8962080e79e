/*
 * Sets what the screen and camera do as the quarter's chart moves between its modes. Each state
 * works on entry, and the full-screen and focus states undo part of it on exit, so a state's exit
 * has to run before the next one's entry. They share QuarterStateChartModel: the focus entry reads
 * its request there and keeps the earlier zoom, and the default entry wipes it all.
 */
#include "game/features/quarter/view/QuarterModeStates.h"

#include "game/features/audio/AudioAssetCatalogue.h"
#include "game/features/audio/IAmbientAudioService.h"
#include "game/features/quarter/SelectedQuarterUiData.h"
#include "game/features/quarter/view/QuarterStateChartModel.h"
#include "game/features/survey/ISurveyService.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/camera/CameraController.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

const Core::UiDefinitions QuarterDefaultState::DefaultPanels{&UiViews::TopInterfacePanel,
                                                             &UiViews::BottomInterfacePanel};

const Core::UiDefinitions QuarterFullScreenPopupState::DefaultPanels{
    &UiViews::TopInterfacePanel, &UiViews::BottomInterfacePanel, &UiViews::RightSlideInElementsPanel};

const Core::UiDefinitions QuarterBuildingFocusState::VisibleOverlaysWhileFocused{&UiViews::SelectedQuarter};

const Core::UiLayerDefinitions QuarterBuildingFocusState::CloseLayers{
    &UiLayers::Panels, &UiLayers::CityPanels, &UiLayers::PortraitPopups, &UiLayers::TabBarViews};

void QuarterDefaultState::OnEntry()
{
    // Drops the saved zoom and the last focus request, so the next focus records a fresh zoom. The
    // focus exit must have read OldZoomLevel by now.
    _model->Clear();
    _uiService->OpenUiListCloseAllOthers(DefaultPanels, UiLayers::Panels);
    _uiService->OpenUi(UiViews::QuestsPanel, UiLayers::CityPanels);
    _uiService->OpenUi(UiViews::SelectedQuarter, UiLayers::CityOverlays,
                       SelectedQuarterUiData{.CameraController = &*_cameraController,
                                             .QuarterViewDataProvider = &*_quarterViewDataProvider});
    _surveyService->TryTriggerSurvey();
}

void QuarterFullScreenPopupState::OnEntry()
{
    // The chart reads this flag when the last full-screen view closes, to tell whether it should
    // go back to the default mode.
    _model->IsInFullScreenPopupState = true;
    _uiService->OpenUiListCloseAllOthers(DefaultPanels, UiLayers::Panels);
}

void QuarterFullScreenPopupState::OnExit()
{
    _model->IsInFullScreenPopupState = false;
}

void QuarterBuildingFocusState::OnEntry()
{
    if (_model->CloseAllUi)
        CloseOtherViews();

    Modules::CameraController& camera = *_cameraController;
    // Saved only when empty, so going from building to building keeps the first zoom. If the zoom
    // is 0.4 before building A, then focusing B from A still leaves 0.4 to return to.
    if (!_model->OldZoomLevel)
        _model->OldZoomLevel = camera.runtimeValues.CurrentZoomPercentageDampened;
    camera.controllerConfig.DisableAllInput = true;
    camera.boundaryConfig.SetEnableBoundaries(false);
    // Replaces the whole configuration, including the zoom target and active flag that an earlier
    // exit set.
    camera.focusConfig = _model->FocusConfiguration;
}

void QuarterBuildingFocusState::OnExit()
{
    Modules::CameraController& camera = *_cameraController;
    if (_model->OldZoomLevel)
        camera.focusConfig.ZoomTargetValue = *_model->OldZoomLevel;
    // The focus configuration stays active so that it can carry the camera to the restored zoom;
    // its other values remain those of the building just left.
    camera.focusConfig.IsActive = true;
    camera.boundaryConfig.SetEnableBoundaries(true);
    camera.controllerConfig.DisableAllInput = false;
}

void QuarterBuildingFocusState::CloseOtherViews()
{
    const Core::UiDataPtr data = SelectedQuarterUiData{.CameraController = &*_cameraController,
                                                       .QuarterViewDataProvider = &*_quarterViewDataProvider};
    // Reopens the buildings' overlay with fresh data while clearing the rest of its layer. The
    // layers in CloseLayers are then emptied completely.
    _uiService->OpenUiListCloseAllOthers(VisibleOverlaysWhileFocused, UiLayers::CityOverlays, {data});
    for (const Core::UiLayerDefinition* layer : CloseLayers)
        _uiService->CloseAllUiOnLayer(*layer);
}

void QuarterDisposeState::OnEntry()
{
    _ambientAudioService->StopLoopingSound(_audioAssetCatalogue->Sfx_QuarterAmbient);
}

} // namespace Zavrinto::Game
