/*
 * Shows one quarter, and turns messages about it into refreshes of the same view. Init stores the
 * layout, subscribes and draws; from then on a quarter or city update runs the whole refresh
 * again, while manager and automation messages touch just one building's character. Position and
 * view lookups go through HasQuarterViewData first, which compares the asked quarter with the
 * drawn one. A remembered building keeps repeated info requests from opening its popup again until
 * that popup closes.
 */
#include "game/features/quarter/view/FocusQuarterPresenter.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/building/BuildingInfoPopupUiData.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterViewFactory.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/layout/CityGroupScenePositions.h"

namespace Zavrinto::Game {

using namespace Engine;

// The layout must be stored before RefreshQuarter, which requires it. Subscribing here covers a
// component enabled before Init, when OnEnable had no layout and so left the message hub alone.
void FocusQuarterPresenter::Init(const CityGroupViewConfiguration& cityGroupViewConfiguration,
                                 const QuarterPtr& quarter)
{
    _cityGroupViewConfig = &cityGroupViewConfiguration;
    Subscribe();
    RefreshQuarter(quarter);
}

void FocusQuarterPresenter::RefreshQuarter(const QuarterPtr& quarter)
{
    const QuarterDefinition& definition = *Require(quarter, "The quarter to show").QuarterDefinition;
    const CityGroupViewConfiguration& layout = Require(_cityGroupViewConfig, "The quarter's layout");
    if (!_quarterView) {
        _quarterView = &quarterViewFactory->Create(definition, quarter, _cityGroupScenePositions->CityGroupContainer());
        _quarterView->SetQuarterColliderDimensions(layout.cityGroupSize->CitySize);
    }
    // The refresh steps read the quarter from the view, so it has to be updated before them; with
    // an older one they would fill the slots by a former state.
    _quarterView->UpdateQuarterVO(quarter, definition);
    RefreshBuildings(*_quarterView, layout);
    RefreshDecorations(*_quarterView, CityGroupMode::Focus);
}

bool FocusQuarterPresenter::HasBuildingSlot(const QuarterVO& quarter, BuildingSlotEnum slot) const
{
    // The layout is dereferenced only after HasQuarterViewData says yes: a view exists only once
    // RefreshQuarter has required a layout.
    return HasQuarterViewData(*quarter.QuarterDefinition) && _cityGroupViewConfig->GetEntityEntry(slot);
}

Vector3 FocusQuarterPresenter::GetBuildingSlotPosition(const QuarterDefinition& quarter, BuildingSlotEnum slot,
                                                       CityGroupCell::Orientation orientation) const
{
    if (!HasQuarterViewData(quarter))
        return Vector3(0);
    // With the container at (10, 0, 5) and a local slot position of (2, 0, 3), the result is (12,
    // 0, 8).
    return _cityGroupScenePositions->CityGroupContainer().Position() +
           _cityGroupViewConfig->GetEntityEntrySlotLocalPosition(CityGroupMode::Focus, slot, orientation);
}

Vector3 FocusQuarterPresenter::GetQuarterCenterPosition(const QuarterDefinition& quarter) const
{
    if (!HasQuarterViewData(quarter))
        return Vector3(0);
    return _cityGroupScenePositions->CityGroupContainer().Position() +
           _cityGroupViewConfig->GetLocalCenter(CityGroupMode::Focus);
}

bool FocusQuarterPresenter::HasQuarterViewData(const QuarterDefinition& quarter) const
{
    return _quarterView && SameDefinition(_quarterView->QuarterDefinition(), &quarter);
}

const CityGroupViewConfiguration*
FocusQuarterPresenter::GetQuarterViewConfiguration(const QuarterDefinition& quarter) const
{
    return HasQuarterViewData(quarter) ? _cityGroupViewConfig : nullptr;
}

BuildingView* FocusQuarterPresenter::GetBuildingView(const QuarterDefinition& quarter, BuildingSlotEnum slot) const
{
    return HasQuarterViewData(quarter) ? _quarterView->GetBuildingView(slot) : nullptr;
}

std::span<const DecorationEntry> FocusQuarterPresenter::GetDecorations(const QuarterDefinition& /*quarter*/) const
{
    return Require(_cityGroupViewConfig, "The quarter's layout").Decorations;
}

// Leaves out the container's position, unlike GetBuildingSlotPosition, as RefreshDecorations
// passes the result to Place together with the view's object.
Vector3 FocusQuarterPresenter::GetDecorationPosition(const DecorationEntry& entry,
                                                     const QuarterDefinition& /*quarter*/) const
{
    return _cityGroupViewConfig->GetDecorationLocalPosition(CityGroupMode::Focus, entry);
}

void FocusQuarterPresenter::OnEnable()
{
    // Before Init there is no layout, and Init subscribes by itself; on a later enable this
    // restores what OnDisable dropped.
    if (_cityGroupViewConfig)
        Subscribe();
    _uiService->UiClosed.Add(this, &FocusQuarterPresenter::OnUiClosed);
}

void FocusQuarterPresenter::OnDisable()
{
    UnsubscribeAll();
    // TryGet allows for a service that is already gone.
    if (Core::IUiService* ui = _uiService.TryGet())
        ui->UiClosed.Remove(this, &FocusQuarterPresenter::OnUiClosed);
}

void FocusQuarterPresenter::Subscribe()
{
    messageHubService->Subscribe(this, &FocusQuarterPresenter::OnQuarterUpdatedMessage);
    messageHubService->Subscribe(this, &FocusQuarterPresenter::OnCityUpdatedMessage);
    messageHubService->Subscribe(this, &FocusQuarterPresenter::OnOpenBuildingInfoMessage);
    messageHubService->Subscribe(this, &FocusQuarterPresenter::OnManagerUnlocked);
    messageHubService->Subscribe(this, &FocusQuarterPresenter::OnProductionAutomated);
}

void FocusQuarterPresenter::OnQuarterUpdatedMessage(const QuarterMessages::QuarterUpdatedMessage& message)
{
    if (message.QuarterVO && HasQuarterViewData(*message.QuarterVO->QuarterDefinition))
        RefreshQuarter(message.QuarterVO);
}

void FocusQuarterPresenter::OnCityUpdatedMessage(const CityMessages::CityUpdatedMessage& message)
{
    const CityPtr selected = DPL::CitiesDataProvider().SelectedCity();
    if (!selected || !message.CityVO || message.CityVO->DefinitionId() != selected->DefinitionId())
        return;
    // The message brings a city, so the drawn quarter is fetched anew; if there is none, the view
    // stays as it was.
    if (const QuarterPtr quarter = DPL::QuarterDataProvider().GetQuarter(*_quarterView->QuarterDefinition()))
        RefreshQuarter(quarter);
}

void FocusQuarterPresenter::OnOpenBuildingInfoMessage(
    const BuildingInteractionMessages::OpenBuildingInfoMessage& message)
{
    BuildingView* buildingView = _quarterView->GetBuildingView(message.Slot);
    // A repeated request for the remembered building ends here, so its popup isn't opened twice.
    if (buildingView == _selectedBuildingView.Get())
        return;
    // Stored before the checks below, so a building that can't be automated also replaces the
    // former selection, and a slot without a view clears it.
    _selectedBuildingView = buildingView;

    const QuarterPtr& quarter = _quarterView->QuarterVO();
    if (!buildingView || !quarter)
        return;
    const BuildingSlotDefinition* slot = quarter->PrestigeDefinition().GetBuildingSlotDefinition(message.Slot);
    if (!slot || !slot->IsAutomatable())
        return;

    const QuarterDefinition& definition = *Require(message.QuarterVO, "The building's quarter").QuarterDefinition;
    const Vector3 position = GetBuildingSlotPosition(definition, message.Slot, CityGroupCell::Orientation::Bottom);
    _uiService->OpenUi(UiViews::BuildingInfoPopup, UiLayers::TabBarViews,
                       BuildingInfoPopupUiData{.Slot = message.Slot, .BuildingPosition = position});
}

void FocusQuarterPresenter::OnManagerUnlocked(const ManagerMessages::ManagerUnlockedMessage& message)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter || !message.Definition)
        return;
    // The message names a manager, so the building is found by its type. One that isn't automated
    // yet can now go from Hidden to Idle.
    if (const BuildingPtr building = quarter->GetBuildingForType(message.Definition->BuildingType))
        RefreshCharacterAnimations(*quarter, building.get(), _quarterView->GetBuildingView(building->Slot),
                                   building->Slot);
}

void FocusQuarterPresenter::OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message)
{
    const QuarterVO& quarter = Require(message.Quarter, "The automated building's quarter");
    const BuildingSlotEnum slot = Require(message.BuildingSlotDefinition, "The automated slot").BuildingSlot;
    // For a quarter that isn't drawn GetBuildingView gives null, and RefreshCharacterAnimations
    // then does nothing.
    RefreshCharacterAnimations(quarter, quarter.GetBuildingForSlot(slot).get(),
                               GetBuildingView(*quarter.QuarterDefinition, slot), slot);
}

void FocusQuarterPresenter::OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& /*layer*/)
{
    // Compared by address, so it must be the UiViews object itself. Forgetting the building lets
    // the next request for it open the popup again.
    if (&view == &UiViews::BuildingInfoPopup)
        _selectedBuildingView = nullptr;
}

} // namespace Zavrinto::Game
