/*
 * Shows a building's production and automation in a sheet and moves the camera's focus to suit the
 * space the sheet leaves. OnSetInitialData sets the focus and fills the texts; after that, hub
 * messages call RefreshView, which reads the selected quarter and the building afresh. RefreshView
 * also stores the quarter and the slot definition that the automate button hands to its popup.
 * Closing takes two steps: OnClosing ends the refreshes, and OnClosed asks for the default state,
 * unless another focus request came in meanwhile.
 */
#include "game/ui/dialogs/buildings/BuildingInfoPopupPresenter.h"

#include "engine/input/Finger.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/view/BuildingProductionPresenter.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/view/ManagerListItemView.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaTime.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/ui/widgets/CloseUiOnTapOutside.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"
#include "zavcore/localization/LocaKeys.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// The camera looks along the diagonal between the world's axes.
constexpr float Rotation45 = 0.707f;
constexpr float FocusZoom = 0.75f;

} // namespace

void BuildingInfoPopupPresenter::OnLoaded()
{
    closeUiOnTapOutside->additionalClosingRule = AdditionalClosingRule;
}

void BuildingInfoPopupPresenter::OnSetInitialData()
{
    SetFocus();
    RefreshView();
}

void BuildingInfoPopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    automateButton->OnClick.Add(this, &BuildingInfoPopupPresenter::OnAutomateButtonClicked);
    _uiService->UiOpened.Add(this, &BuildingInfoPopupPresenter::OnUiOpened);
    Subscribe<IdleMessages::ResourceUpdatedMessage>(this, &BuildingInfoPopupPresenter::RefreshView);
    Subscribe<IdleMessages::ProductionAutomatedMessage>(this, &BuildingInfoPopupPresenter::OnCloseButtonPressed);
    Subscribe<ManagerMessages::ManagerUpdatedMessage>(this, &BuildingInfoPopupPresenter::RefreshView);
    // Two message types share a name here: the one from IdleMessages refreshes at once, while the
    // one from ResourceMessages goes through the filter in OnResourceUpdated.
    Subscribe(this, &BuildingInfoPopupPresenter::OnResourceUpdated);
    messageHubService->Publish(BuildingInteractionMessages::BuildingInfoOpened{.Slot = UiData().Slot});
}

void BuildingInfoPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    // The button and UiOpened are not part of the hub, so UnsubscribeAll does not reach them and
    // they are removed by hand.
    automateButton->OnClick.Remove(this, &BuildingInfoPopupPresenter::OnAutomateButtonClicked);
    _uiService->UiOpened.Remove(this, &BuildingInfoPopupPresenter::OnUiOpened);
    messageHubService->Publish(BuildingInteractionMessages::BuildingInfoClosing{.Slot = UiData().Slot});
    // The focus watcher stays subscribed under its own key, so a focus request made while the
    // sheet fades out is still noticed.
    messageHubService->UnsubscribeAll(this);
}

void BuildingInfoPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    messageHubService->UnsubscribeAll(&_focusRequestWatcher);
    // A focus that someone else has taken over must not be undone by the default state. The
    // exchange also clears the flag for the next opening.
    if (!std::exchange(_isFocusTakenOver, false))
        messageHubService->Publish(QuarterStateMessages::EnterDefaultStateMessage{});
}

void BuildingInfoPopupPresenter::SetFocus()
{
    const float contentPixels = Object().GetComponent<Canvas>()->ScaleFactor() * contentRectTransform->SizeDelta().y;
    // For a sheet on the bottom edge, this is the gap between its top and the screen's centre:
    // with a height of 2000 pixels, a scale factor of 2 and content of 300, it is 1000 - 600 =
    // 400.
    const float pixelsBelowCentre = float(Screen::Height() / 2) - contentPixels;
    const Camera& camera = Require(_worldCameraModel->WorldCamera(), "The world camera");
    // The gap is turned into a world distance by converting both of its ends, so the shift fits
    // the camera as it stands now.
    const float distance =
        glm::distance(camera.ScreenToWorldPoint({0, 0, 0}), camera.ScreenToWorldPoint({0, pixelsBelowCentre, 0}));
    // A distance of 10 gives (7.07, 0, -7.07), which is again about 10 long; the height stays
    // unchanged.
    const Vector3 shift(distance * Rotation45, 0, -distance * Rotation45);

    Modules::FocusConfiguration focus =
        Modules::CameraConfigurationFactory::GetFocusConfigurationByTransformWithZoom(nullptr, FocusZoom);
    focus.Offset = UiData().BuildingPosition - shift;
    // Published before the watcher subscribes, or the sheet's own request would set
    // _isFocusTakenOver and OnClosed would not ask for the default state.
    messageHubService->Publish(QuarterStateMessages::EnterFocusStateMessage{.FocusConfiguration = focus});
    // A request that closes the sheet reaches it last, but still before it has closed: the sheet fades out first.
    messageHubService->Subscribe<QuarterStateMessages::EnterFocusStateMessage>(
        this, [this] { _isFocusTakenOver = true; }, &_focusRequestWatcher);
    _isFocusTakenOver = false;
}

void BuildingInfoPopupPresenter::RefreshView()
{
    _quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!_quarter) {
        Core::CoreLogger::Error(LoggerGame::Game_Ui, "Tried to show building info without a selected quarter");
        Close();
        return;
    }

    const BuildingPtr shown = _quarter->GetBuildingForSlot(UiData().Slot);
    const BuildingVO& building = Require(shown, "The slot's building");
    _buildingSlotDefinition = _quarter->PrestigeDefinition().GetBuildingSlotDefinition(UiData().Slot);

    const ProductionVO& production = building.Production;
    buildingName->SetText(LocaHelper::GetBuildingName(*building.BuildingDefinition));
    productionAmount->SetText(production.ProductionPerCycle.ToString());
    productionSpeed->SetText(LocaTime::GetFormattedTime(production.ProductionDuration));
    productionPerSecond->SetText(
        Loca::GetText(LocaKeys::Base::Time::PerSecond, production.GetProductionPerSecond().ToString()));
    buildingIcon->SetSprite(_iconFactory->GetBuildingIcon(building.BuildingDefinition->BuildingType));
    RefreshAutomation(building);
}

void BuildingInfoPopupPresenter::RefreshAutomation(const BuildingVO& building)
{
    // Slot, requirement and manager are needed even for an automated building, because the
    // manager's view is filled in both cases.
    const BuildingSlotDefinition& slot = Require(_buildingSlotDefinition, "The building's slot");
    const auto& requirement = Require(slot.AutomationRequirementDefinition, "The slot's automation requirement");
    const ManagerDefinition& manager = Require(requirement.ManagerDefinition, "The slot's manager");
    const bool isManual = !building.Production.Automated;
    automationManagerItemView->Initialize(manager, DPL::ManagerDataProvider().GetManager(manager), isManual,
                                          *desaturateShaderGroupMaterialSourceAndSettings);

    automateButton->Object().SetActive(isManual);
    // The button is hidden once production is automated, so the requirement is checked just for
    // manual buildings. An unmet requirement changes the button's saturation; the click handler
    // stays attached.
    if (isManual)
        automateButton->SetIsSaturated(
            DPL::QuarterProductionDataProvider().IsAutomationRequirementFulfilled(*_quarter, &requirement));
}

bool BuildingInfoPopupPresenter::AdditionalClosingRule(const Finger& finger)
{
    const SceneObject* hit = EventSystem::Current().Raycast(finger.ScreenPosition);
    // A tap on something inside a BuildingProductionPresenter gives false, so this rule does not
    // let it close the sheet; a tap that hits nothing gives true.
    return !hit || !hit->GetComponentInParent<BuildingProductionPresenter>();
}

void BuildingInfoPopupPresenter::OnUiOpened(const Core::IUiDefinition&, const Core::UiLayerDefinition& layer)
{
    // Layers are told apart by address, so this matches the one TabBarViews object. The automate
    // popup opens on PortraitPopups and therefore leaves the sheet open.
    if (&layer == &UiLayers::TabBarViews)
        OnCloseButtonPressed();
}

void BuildingInfoPopupPresenter::OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    if (DPL::ManagerDataProvider().IsManagerUpgradeRelevantResource(message.ChangedResources))
        RefreshView();
}

void BuildingInfoPopupPresenter::OnAutomateButtonClicked()
{
    _uiService->OpenUi(
        UiViews::ManagerAutomatePopup, UiLayers::PortraitPopups,
        ManagerAutomatePopupUiData{.QuarterVO = _quarter, .BuildingSlotDefinition = _buildingSlotDefinition});
}

} // namespace Zavrinto::Game
