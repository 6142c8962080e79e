/*
 * Presents the building that an empty slot can take, with its name, price and icon, and starts its
 * construction. The place-building action decides what is shown: its refusal reason separates a
 * panel that is merely locked from one that is hidden. Resource and quarter messages rerun that
 * decision for as long as the panel is subscribed, even while it is hidden. A click either runs
 * the same action or opens a popup first, depending on whether the building type has been
 * introduced.
 */
#include "game/features/building/view/BuildingConstructPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/building/NewBusinessRewardPopupUiData.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/UiConfigurationFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void BuildingConstructPresenter::OnEnable()
{
    buyBuildingButton->OnClick.Add(this, &BuildingConstructPresenter::OnBuyButtonClicked);
}

void BuildingConstructPresenter::OnDisable()
{
    if (buyBuildingButton)
        buyBuildingButton->OnClick.Remove(this, &BuildingConstructPresenter::OnBuyButtonClicked);
}

void BuildingConstructPresenter::Subscribe()
{
    // The message type is spelled out because UpdateView takes no message from which it could be
    // deduced. Every resource update therefore leads to a refresh, whichever quarter it concerns.
    messageHubService->Subscribe<IdleMessages::ResourceUpdatedMessage>(this, &BuildingConstructPresenter::UpdateView);
    messageHubService->Subscribe(this, &BuildingConstructPresenter::OnQuarterUpdated);
}

void BuildingConstructPresenter::UpdateView()
{
    std::string refusal;
    const bool canBuild =
        _actionLocator->PlaceBuildingAction->CanExecute({Quarter(), &BuildingSlotDefinition()}, &refusal);
    // A lack of resources is the one refusal that keeps the panel up. With a price of 500 and 300
    // in hand it stays visible in the locked colours; for other reasons it disappears, but remains
    // subscribed and can return.
    if (!canBuild && refusal != ActionErrors::NotEnoughResources) {
        SetIsViewVisible(false);
        return;
    }

    const BuildingDefinition& building = *BuildingSlotDefinition().BuildingDefinition;
    UpdatePlates();
    // The first construction is priced through the same query as an upgrade.
    costText->SetText(DPL::BuildingDataProvider().GetUpgradeCost(*Quarter(), building.DefinitionId).ToString());
    buildText->SetText(LocaHelper::GetBuildingName(building));
    if (canBuild)
        SetInteractableState();
    else
        SetLockedState();
    buyBuildingButton->SetInteractable(canBuild, true);
    buildingCategory->SetSprite(_iconFactory->GetBuildingIcon(building.BuildingType));
    // Needed on each successful pass, since an earlier refresh may have hidden the container.
    SetIsViewVisible(true);
}

void BuildingConstructPresenter::UpdatePlates()
{
    // Level 0 takes the build sprites; from level 1 on, the prestige sprites and icon appear.
    const bool isPrestiged = Quarter()->PrestigeLevel > 0;
    plateBackground->SetSprite(isPrestiged ? platePrestigeSprite : plateBuildSprite);
    costPlateBackground->SetSprite(isPrestiged ? costPlatePrestigeSprite : costPlateBuildSprite);
    prestigeIcon->SetActive(isPrestiged);
}

void BuildingConstructPresenter::SetInteractableState()
{
    const UiElementColorConfiguration& colors = _uiConfigurationFactory->UiElementColorConfiguration();
    buildText->SetColor(colors.BuildButtonAvailableTextColor.Color);
    costText->SetColor(colors.BuildButtonRequirementsOrCostsAvailableTextColor.Color);
}

void BuildingConstructPresenter::SetLockedState()
{
    const UiElementColorConfiguration& colors = _uiConfigurationFactory->UiElementColorConfiguration();
    buildText->SetColor(colors.BuildButtonLockedTextColor.Color);
    costText->SetColor(colors.BuildButtonRequirementsOrCostsLockedTextColor.Color);
}

void BuildingConstructPresenter::OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message)
{
    // The slot passed in is the panel's own, so in effect only the quarter is compared.
    if (IsMatchingQuarterAndSlot(message.QuarterVO, Slot()))
        UpdateView();
}

void BuildingConstructPresenter::OnBuyButtonClicked()
{
    // A type not yet introduced is not placed by this click; the popup receives the quarter and
    // slot instead.
    if (DPL::CitiesDataProvider().IsBuildingIntroduced(SlotBuildingType())) {
        _actionLocator->PlaceBuildingAction->Execute({Quarter(), &BuildingSlotDefinition()});
        return;
    }
    _uiService->OpenUi(
        UiViews::NewBusinessRewardPopup, UiLayers::PortraitPopups,
        NewBusinessRewardPopupUiData{.QuarterVO = Quarter(), .BuildingSlotDefinition = &BuildingSlotDefinition()});
}

} // namespace Zavrinto::Game
