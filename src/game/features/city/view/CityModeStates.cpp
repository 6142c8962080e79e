/*
 * Runs the city map's two main modes. The default state opens the panels and overlays, makes the
 * quarters visible, and then listens for changes that call for a redraw and for taps on quarters.
 * A tap leads either to a popup or to a message asking to enter the quarter. The full-screen popup
 * state swaps in its own panel list and raises a flag on the chart's model for as long as it
 * lasts.
 */
#include "game/features/city/view/CityModeStates.h"

#include "game/features/city/CityMessages.h"
#include "game/features/city/CityOverlayUiData.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/CityStateChartModel.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/quarter/CompletedQuarterPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/survey/ISurveyService.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/camera/CameraController.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

// CityLoadingState opens this same list, so a change here also alters what is on screen at the end
// of loading.
const Core::UiDefinitions CityDefaultState::DefaultPanels{&UiViews::TopInterfacePanel, &UiViews::BottomInterfacePanel};

const Core::UiDefinitions CityFullScreenPopupState::DefaultPanels{
    &UiViews::TopInterfacePanel, &UiViews::BottomInterfacePanel, &UiViews::RightSlideInElementsPanel};

void CityDefaultState::OnEntry()
{
    _uiService->OpenUiListCloseAllOthers(DefaultPanels, UiLayers::Panels);
    _cityQuarterPresenter->SetVisible(true);
    OpenOverlays();
    _surveyService->TryTriggerSurvey();
    // Subscribing comes last, so redraws and taps are handled only once the quarters are visible
    // and the overlays requested.
    Subscribe();
}

void CityDefaultState::OnExit()
{
    // Without this, the handlers, which hold a pointer to this state, would go on reacting to taps
    // and updates after it is left.
    _messageHubService->UnsubscribeAll(this);
}

// The overlays get handles to scene objects and nothing of this state itself, so they can stay
// open after it is left.
void CityDefaultState::OpenOverlays()
{
    Modules::CameraController* camera = &*_cameraController;
    CityPropertyPresenter* properties = &*_cityPropertyPresenter;
    _uiService->OpenUi(UiViews::QuarterBuildOverlay, UiLayers::CityOverlays,
                       QuarterBuildUiData{.CameraController = camera, .CityQuarterPresenter = &*_cityQuarterPresenter});
    _uiService->OpenUi(UiViews::PropertyButtonOverlay, UiLayers::CityOverlays,
                       PropertyButtonOverlayUiData{.CameraController = camera, .CityPropertyPresenter = properties});
    _uiService->OpenUi(
        UiViews::PropertyNotificationOverlay, UiLayers::CityOverlays,
        PropertyNotificationOverlayUiData{.CameraController = camera, .CityPropertyPresenter = properties});
    _uiService->OpenUi(UiViews::StructuresOverviewPanel, UiLayers::CityOverlays,
                       StructuresOverviewUiData{.CameraController = camera});
}

void CityDefaultState::Subscribe()
{
    Core::IMessageHubService& hub = *_messageHubService;
    // An update to one quarter redraws just that one. The next three messages name no single
    // quarter to redraw, so they refresh them all.
    hub.Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, [this](const auto& message) {
        _cityQuarterPresenter->RefreshQuarter(*message.QuarterVO->QuarterDefinition);
    });
    hub.Subscribe<CityMessages::CityUpdatedMessage>(this, &CityDefaultState::RefreshQuarters);
    hub.Subscribe<QuarterMessages::QuarterDeselectedMessage>(this, &CityDefaultState::RefreshQuarters);
    hub.Subscribe<PlayerProfileMessages::PlayerLevelChangedMessage>(this, &CityDefaultState::RefreshQuarters);
    // The message type follows from the handler's parameter.
    hub.Subscribe(this, &CityDefaultState::OnTapQuarter);
}

void CityDefaultState::RefreshQuarters()
{
    // Null leaves no quarter out, unlike during loading, where one that was just completed is
    // skipped.
    _cityQuarterPresenter->RefreshQuarters(nullptr);
}

// Taps on quarters the player doesn't own do nothing. A complete quarter opens its info popup and
// isn't entered; for one not yet complete, a message asks the chart to enter it.
void CityDefaultState::OnTapQuarter(const CityInteractionMessages::TapQuarterMessage& message)
{
    const QuarterPtr& quarter = message.QuarterVO;
    if (!quarter)
        return;

    if (quarter->IsComplete())
        _uiService->OpenUi(UiViews::CompletedQuarterInfoPopup, UiLayers::PortraitPopups,
                           CompletedQuarterPopupUiData{.Quarter = quarter});
    else
        _messageHubService->Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = quarter});
}

void CityFullScreenPopupState::OnEntry()
{
    _model->IsInFullScreenPopupState = true;
    _uiService->OpenUiListCloseAllOthers(DefaultPanels, UiLayers::Panels);
}

// Only the flag is reset here. The panels stay open until another state replaces them, as
// CityDefaultState does on entry.
void CityFullScreenPopupState::OnExit()
{
    _model->IsInFullScreenPopupState = false;
}

} // namespace Zavrinto::Game
