/*
 * Keeps the panels of the selected quarter's building slots bound to its value object, placed over
 * the slots and scaled with the zoom. A selection message leads to SelectQuarter, which binds and
 * fades in the panels, or fades them out and hides them afterwards. Model updates bind them again
 * without a fade, and LateUpdate moves them along with the camera. The camera controller comes
 * with the initial data; without it no slot counts as laid out and nothing is positioned.
 */
#include "game/ui/hud/SelectedQuarterPresenter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/view/BuildingConstructPresenter.h"
#include "game/features/building/view/BuildingProductionPresenter.h"
#include "game/features/building/view/BuildingUiAnimationPresenter.h"
#include "game/features/city/CityMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/features/quests/QuestlineMessages.h"
#include "game/features/settings/ISettingsDataProvider.h"
#include "game/features/settings/ISettingsService.h"
#include "game/shell/DPL.h"
#include "game/ui/hud/SelectedQuarterView.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/world/Layers.h"
#include "modules/camera/CameraController.h"
#include "modules/camera/CameraExtensions.h"

namespace Zavrinto::Game {

using namespace Engine;

void SelectedQuarterPresenter::OnLoaded()
{
    maxUpgradeToggleButton->OnClick.Add(this, &SelectedQuarterPresenter::OnMaxUpgradeToggleButtonClicked);
    ComponentExtentions::ChangeLayerOfComponentAndAllChildren(*selectedQuarterView, int(LayerEnum::UIWorld));
}

void SelectedQuarterPresenter::OnOpening()
{
    using Self = SelectedQuarterPresenter;
    Core::IMessageHubService& hub = *_messageHubService;
    hub.Subscribe(this, &Self::OnQuarterSelected);
    hub.Subscribe<QuestlineMessages::QuestlineCompletedMessage>(this, &Self::OnQuestlineCompleted);
    hub.Subscribe<QuarterStateMessages::EnterFocusStateMessage>(this, &Self::OnEnterFocusStateMessage);
    hub.Subscribe<QuarterStateMessages::EnterDefaultStateMessage>(this, &Self::OnEnterDefaultStateMessage);
    hub.Subscribe<BuildingInteractionMessages::BuildingInfoOpened>(this, &Self::OnBuildingInfoOpened);
    hub.Subscribe<BuildingInteractionMessages::BuildingInfoClosing>(this, &Self::OnBuildingInfoClosing);
    hub.Subscribe(this, &Self::OnMaxUpgradeToggleChanged);
    hub.Subscribe(this, &Self::OnHideProductionPanels);
    // Both kinds of update share one handler, which asks the data provider for the current quarter
    // and needs nothing from the message.
    hub.Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, &Self::OnModelUpdated);
    hub.Subscribe<CityMessages::CityUpdatedMessage>(this, &Self::OnModelUpdated);

    // Read at each opening, since a change made while the view was closed and unsubscribed sent no
    // message here.
    maxUpgradeToggleButton->SetIsToggled(DPL::SettingsDataProvider().IsMaxUpgradesActive());
}

void SelectedQuarterPresenter::OnSetInitialData()
{
    // Must be stored before SelectQuarter, which would otherwise find no slot laid out and hide
    // the panels it should show. UpdatePositions is then called directly, because LateUpdate does
    // nothing while the camera is at rest.
    _cameraController = UiData().CameraController;
    SelectQuarter(DPL::CitiesDataProvider().SelectedQuarter(), false);
    UpdatePositions();
}

void SelectedQuarterPresenter::OnClosing()
{
    _messageHubService->UnsubscribeAll(this);
    // The panels would otherwise go on asking a quarter scene that is about to be unloaded.
    HidePresenters();
}

void SelectedQuarterPresenter::LateUpdate()
{
    if (_cameraController && (_cameraController->IsMoving() || _cameraController->IsZooming()))
        UpdatePositions();
}

void SelectedQuarterPresenter::SelectQuarter(QuarterPtr quarter, bool animated)
{
    _selectedQuarter = std::move(quarter);
    // Without a quarter the panels stay bound until the fade has ended. If nothing is animated,
    // the view calls back at once and they are hidden before Hide returns.
    if (!_selectedQuarter) {
        // A quarter selected again before the panels have faded keeps them.
        selectedQuarterView->Hide(animated, {this, [this] {
                                                 if (!_selectedQuarter)
                                                     HidePresenters();
                                             }});
        return;
    }

    ShowPresenters();
    SetMaxUpgradeToggleVisibility(true);
    selectedQuarterView->Show(animated);
}

// Needs a selected quarter. It is also called for panels that are already shown, to bind them to a
// replaced value object, and it hides those of slots that the quarter's scene does not have.
void SelectedQuarterPresenter::ShowPresenters()
{
    _arePresentersShown = true;
    IQuarterViewDataProvider* provider = UiData().QuarterViewDataProvider;
    for (int index = 0; index < MaxBuildingSlots; ++index) {
        const BuildingSlotEnum slot = BuildingSlotEnumExtensions::FromInt(index);
        if (!IsLaidOut(slot)) {
            std::ranges::for_each(PanelsOf(index), &BuildingBasePresenter::Hide);
            continue;
        }

        const BuildingSlotDefinition* definition =
            _selectedQuarter->PrestigeDefinition().GetBuildingSlotDefinition(slot);
        buildingProductionPresenters.at(index)->Show(_selectedQuarter, definition, provider);
        buildingUiAnimationPresenters.at(index)->Show(_selectedQuarter, definition, provider, _cameraController);
        buildingConstructPresenters.at(index)->Show(_selectedQuarter, definition, provider);
    }
}

void SelectedQuarterPresenter::HidePresenters()
{
    // Keeps OnModelUpdated from binding the panels again while they are meant to be hidden, for
    // instance after a completed questline, when the quarter itself is still selected.
    _arePresentersShown = false;
    for (int index = 0; index < MaxBuildingSlots; ++index)
        std::ranges::for_each(PanelsOf(index), &BuildingBasePresenter::Hide);
}

// Gives a slot's panels under their common base type, for operations that all three share. If a
// list is shorter than the slot count, at() throws instead of reading past its end.
std::array<BuildingBasePresenter*, 3> SelectedQuarterPresenter::PanelsOf(int index) const
{
    return {&*buildingProductionPresenters.at(index), &*buildingUiAnimationPresenters.at(index),
            &*buildingConstructPresenters.at(index)};
}

// The quarter is dereferenced here, so callers check it first. A missing camera controller ends
// the test before the provider is asked.
bool SelectedQuarterPresenter::IsLaidOut(BuildingSlotEnum slot) const
{
    return _cameraController && UiData().QuarterViewDataProvider->HasBuildingSlot(*_selectedQuarter, slot);
}

void SelectedQuarterPresenter::UpdatePositions()
{
    if (!_selectedQuarter || !_cameraController)
        return;

    const Camera& camera = *_cameraController->gameCamera;
    const float widestViewSize = WidestViewSize();
    for (int index = 0; index < MaxBuildingSlots; ++index) {
        const BuildingSlotEnum slot = BuildingSlotEnumExtensions::FromInt(index);
        if (!IsLaidOut(slot))
            continue;

        // Each kind of panel hangs on its own point of the slot: left, top or centre. The point
        // goes from the world through the camera to the canvas space of this rect.
        const auto canvasPoint = [&](CityGroupCell::Orientation corner) {
            const Vector3 point = UiData().QuarterViewDataProvider->GetBuildingSlotPosition(
                *_selectedQuarter->QuarterDefinition, slot, corner);
            return Modules::CameraExtensions::FromWorldToCanvasPoint(camera, point, *rectTransform);
        };
        buildingProductionPresenters.at(index)->UpdatePosition(canvasPoint(CityGroupCell::Orientation::Left));
        buildingUiAnimationPresenters.at(index)->UpdatePosition(canvasPoint(CityGroupCell::Orientation::Top));
        buildingConstructPresenters.at(index)->UpdatePosition(canvasPoint(CityGroupCell::Orientation::Center));

        if (camera.orthographicSize <= fovUiScalingThreshold)
            continue;
        for (BuildingBasePresenter* panel : PanelsOf(index)) {
            panel->UpdateScaling(camera.orthographicSize, fovUiScalingThreshold, widestViewSize, fovUiMinScalingFactor,
                                 fovUiMaxScalingFactor);
        }
    }
}

// Gives the orthographic size of the widest view, which shrinks on screens wider than the
// reference. A 3:4 screen against 9:16 has a correction of 0.75 / 0.5625 = 1.33, so a FovMin of 12
// becomes 9 and the visible width stays the same. A narrower 1:2 screen has 0.89; the quotient of
// 13.5 is then capped at 12.
float SelectedQuarterPresenter::WidestViewSize() const
{
    const Vector2 screen = Screen::Size();
    const float aspectCorrection = (screen.x / screen.y) / (referenceAspectRatio.x / referenceAspectRatio.y);
    const float fovMin = _cameraController->cameraZoomConfig->FovMin;
    return std::min(fovMin, fovMin / aspectCorrection);
}

void SelectedQuarterPresenter::SetMaxUpgradeToggleVisibility(bool visible)
{
    maxUpgradeToggleButton->Object().SetActive(visible);
}

void SelectedQuarterPresenter::OnQuarterSelected(const QuarterMessages::QuarterSelectedMessage& message)
{
    SelectQuarter(message.QuarterVO, true);
}

void SelectedQuarterPresenter::OnModelUpdated()
{
    // A correction from the server replaces the quarter's value object. Actions on the old one would be lost.
    const QuarterPtr current = DPL::CitiesDataProvider().SelectedQuarter();
    // The objects are compared by identity, not by content: while the provider returns the same
    // one, the panels are already bound to it.
    if (!_arePresentersShown || !_selectedQuarter || !current || current == _selectedQuarter)
        return;

    _selectedQuarter = current;
    ShowPresenters();
}

void SelectedQuarterPresenter::OnBuildingInfoOpened()
{
    // Only the view fades. The presenters stay bound, so a model update can still reach them while
    // the info is open, and closing it needs no more than a fade in.
    selectedQuarterView->Hide(true);
}

void SelectedQuarterPresenter::OnBuildingInfoClosing()
{
    selectedQuarterView->Show(true);
}

void SelectedQuarterPresenter::OnHideProductionPanels(const QuarterStateMessages::HideProduction& message)
{
    if (!_selectedQuarter)
        return;

    for (int index = 0; index < MaxBuildingSlots; ++index) {
        const BuildingSlotEnum slot = BuildingSlotEnumExtensions::FromInt(index);
        const BuildingSlotDefinition* definition =
            _selectedQuarter->PrestigeDefinition().GetBuildingSlotDefinition(slot);
        // A slot may have no definition at this prestige, so it is tested before its building is
        // read.
        if (definition && definition->BuildingDefinition->BuildingType == message.BuildingType) {
            // The slot is passed as the one to leave alone: the groups of the other slots fade, in
            // or out as the message says, and those of the matching building keep their alpha. The
            // first match ends the search, and without a match nothing changes.
            selectedQuarterView->SetVisibility(message.IsActive, true, {}, slot);
            return;
        }
    }
}

void SelectedQuarterPresenter::OnMaxUpgradeToggleChanged(const IdleMessages::ToggleMaxUpgradesMessage& message)
{
    maxUpgradeToggleButton->SetIsToggled(message.Active);
}

void SelectedQuarterPresenter::OnMaxUpgradeToggleButtonClicked()
{
    _settingsService->ToggleMaxUpgrades(maxUpgradeToggleButton->IsToggled());
}

} // namespace Zavrinto::Game
