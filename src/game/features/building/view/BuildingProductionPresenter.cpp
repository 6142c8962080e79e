/*
 * Drives the panel of a standing building: its production bar, upgrade offer, level progress and
 * milestone celebrations. UpdateView rebuilds nearly everything from the bound quarter and slot,
 * and passes that binding on to the manager and collect panels. UpdateCost stores the offered
 * levels and price, which the level preview, the button state and the click then share. The income
 * per cycle follows its own path, through InitView and dedicated messages, so that its text can
 * change later than the rest.
 */
#include "game/features/building/view/BuildingProductionPresenter.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/building/view/BuildingCollectProductionPresenter.h"
#include "game/features/building/view/BuildingIdleCycleAnimationView.h"
#include "game/features/building/view/BuildingManagerPresenter.h"
#include "game/features/building/view/BuildingMilestoneReachedAnimationView.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/settings/ISettingsDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/EndlessProgressBar.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuildingProductionPresenter::Hide()
{
    BuildingBasePresenter::Hide();
    // The two inner panels hold subscriptions of their own, which the base call does not end.
    buildingCollectProductionPresenter->Hide();
    buildingManagerPresenter->Hide();
}

void BuildingProductionPresenter::OnEnable()
{
    upgradeButton->OnClick.Add(this, &BuildingProductionPresenter::OnUpgradeButtonClicked);
    buildingInfoButton->OnClick.Add(this, &BuildingProductionPresenter::OnBuildingInfoButtonClicked);
    endlessProgressBar->OnCycleFinished.Add(this, &BuildingProductionPresenter::OnCycleFinished);
}

void BuildingProductionPresenter::OnDisable()
{
    // The income may change while the player is elsewhere.
    _initializedSlot = nullptr;

    if (upgradeButton)
        upgradeButton->OnClick.Remove(this, &BuildingProductionPresenter::OnUpgradeButtonClicked);
    if (buildingInfoButton)
        buildingInfoButton->OnClick.Remove(this, &BuildingProductionPresenter::OnBuildingInfoButtonClicked);
    if (endlessProgressBar)
        endlessProgressBar->OnCycleFinished.Remove(this, &BuildingProductionPresenter::OnCycleFinished);
}

void BuildingProductionPresenter::Subscribe()
{
    Core::IMessageHubService& hub = *messageHubService;
    // These two messages only prompt a refresh and their content is not read, so their types are
    // named explicitly.
    hub.Subscribe<IdleMessages::ResourceUpdatedMessage>(this, &BuildingProductionPresenter::UpdateView);
    hub.Subscribe<IdleMessages::ToggleMaxUpgradesMessage>(this, &BuildingProductionPresenter::UpdateView);
    hub.Subscribe(this, &BuildingProductionPresenter::OnQuarterUpdated);
    hub.Subscribe(this, &BuildingProductionPresenter::OnBuildingUpdated);
    hub.Subscribe(this, &BuildingProductionPresenter::OnBuildingLevelChanged);
    hub.Subscribe(this, &BuildingProductionPresenter::OnUpdateProductionPerCycleUi);
    hub.Subscribe(this, &BuildingProductionPresenter::OnMilestoneReached);
}

void BuildingProductionPresenter::UpdateView()
{
    // The per-cycle text is left alone: after a manager's upgrade, the animation reveals the new income.
    const BuildingPtr building = Building();
    if (building) {
        UpdateProduction(*building);
        // Has to run before the next two calls: the level preview and the button both use the
        // offer stored here.
        UpdateCost(*building);
        UpdateBuildingLevel(*building);
        UpdateUpgradeBuildingButton();
        buildingIcon->SetSprite(_iconFactory->GetBuildingIcon(SlotBuildingType()));
        // Show is repeated on each refresh. This is how the manager panel gets its subscriptions
        // back after dropping them, for instance when the panel moves on to a slot that still
        // needs a manager.
        buildingManagerPresenter->Show(Quarter(), &BuildingSlotDefinition(), &QuarterViewDataProvider());
        buildingCollectProductionPresenter->Show(Quarter(), &BuildingSlotDefinition(), &QuarterViewDataProvider());
    }
    // An empty slot hides this panel, while its subscriptions stay, so a building placed later can
    // make it appear.
    SetIsViewVisible(building != nullptr);
}

void BuildingProductionPresenter::InitView()
{
    // Sets the income text once per slot, recognised by the address of its definition. An empty
    // slot is not marked as done, so a later call can still fill in the text when the building
    // exists.
    if (_initializedSlot == &BuildingSlotDefinition() || !Building())
        return;

    UpdateProductionPerCycle();
    _initializedSlot = &BuildingSlotDefinition();
}

void BuildingProductionPresenter::UpdateProductionPerCycle()
{
    if (const BuildingPtr building = Building())
        productionPerCycle->SetText(building->Production.ProductionPerCycle.ToString());
}

void BuildingProductionPresenter::UpdateProduction(const BuildingVO& building)
{
    const ProductionVO& production = building.Production;
    endlessProgressBar->Init(production.ProductionDuration, production.LastCollectTime, std::nullopt,
                             production.Automated);

    // Production that waits to be collected shows as a full bar that stands still; otherwise the
    // slider is started from the duration and last collect time given to Init.
    const bool waitsForPlayer = DPL::QuarterProductionDataProvider().CanCollectProduction(
        *Quarter(), BuildingSlotDefinition(), _dateTimeProvider->UtcNow());
    if (waitsForPlayer)
        endlessProgressBar->slider->SetValue(1); // The cycle may have ended while the panel was away.
    else
        endlessProgressBar->StartSlider();
}

void BuildingProductionPresenter::UpdateCost(const BuildingVO& building)
{
    const IBuildingDataProvider& buildings = DPL::BuildingDataProvider();
    // The basic offer is one level, or 0 when the upgrade is not possible; the price is written to
    // the member through the pointer.
    _upgradeLevels = buildings.CanUpgradeBuilding(*Quarter(), BuildingSlotDefinition(), &_upgradeCost) ? 1 : 0;

    if (DPL::SettingsDataProvider().IsMaxUpgradesActive()) {
        // A separate variable keeps the single-level price intact when no level can be bought. If
        // 7 levels are possible, the offer becomes +7 at their joint price; if none are, the basic
        // offer stands.
        Modules::IdleNumber cost;
        if (const int levels = buildings.GetMaxPossibleUpgrades(*Quarter(), building.DefinitionId(), cost);
            levels > 0) {
            _upgradeLevels = levels;
            _upgradeCost = cost;
        }
    }

    upgradeButtonText->SetText(_upgradeCost.ToString());
    upgradeLevelsText->SetText("+" + std::to_string(_upgradeLevels));
}

void BuildingProductionPresenter::UpdateBuildingLevel(const BuildingVO& building)
{
    const BuildingMilestoneDefinition* previous = building.BuildingDefinition->GetCurrentMilestone(building.Level);
    const BuildingMilestoneDefinition* next = building.BuildingDefinition->GetNextMilestone(building.Level);
    // Past the last milestone there is nothing to progress towards, so the maximum display
    // replaces the bar and the level text.
    const bool isPastLast = !next || DPL::BuildingDataProvider().HasReachedLastMilestone(building);
    maxLevelReachedProgressBar->SetActive(isPastLast);
    buildingLevelMilestoneProgressBar->Object().SetActive(!isPastLast);
    buildingLevelText->Object().SetActive(!isPastLast);
    buildingLevelText->SetText(std::to_string(building.Level));

    // Progress is measured between two milestones, or from 0 before the first. With milestones at
    // 10 and 25, level 16 fills (16 - 10) / (25 - 10) = 0.4 of the bar. An offer of 9 levels takes
    // the preview to 25 and so to 1, which switches on the reachable animation; an offer of 5
    // stops at about 0.73.
    const int start = previous ? previous->Level : 0;
    const int end = next ? next->Level : start;
    buildingLevelMilestoneProgressBar->SetValue(InverseLerp(start, end, building.Level));
    buildingLevelPreviewProgressBar->SetValue(InverseLerp(start, end, building.Level + _upgradeLevels));
    milestoneReachableAnimation->Object().SetActive(buildingLevelPreviewProgressBar->NormalizedValue() >= 1);
}

void BuildingProductionPresenter::UpdateUpgradeBuildingButton()
{
    // Tests exactly the parameters a click would execute, so the button's state and the action
    // judge the same offer.
    upgradeButton->SetInteractable(_actionLocator->UpgradeBuildingAction->CanExecute(Offer()), true);
}

UpgradeBuildingActionParams BuildingProductionPresenter::Offer() const
{
    // The levels and price come from the last UpdateCost, not from a new calculation, so the
    // player buys what the panel displays.
    return {.QuarterVO = Quarter(),
            .SlotDefinition = &BuildingSlotDefinition(),
            .LevelsToUpgrade = _upgradeLevels,
            .UpgradeCost = _upgradeCost};
}

void BuildingProductionPresenter::OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.QuarterVO, Slot()))
        UpdateView();
}

void BuildingProductionPresenter::OnBuildingUpdated(const BuildingMessages::BuildingUpdatedMessage& message)
{
    // Only the slot is compared. UpdateView reads the panel's own quarter, so a message about the
    // same slot elsewhere merely causes a redraw of its own data.
    if (message.Building->Slot == Slot())
        UpdateView();
}

void BuildingProductionPresenter::OnBuildingLevelChanged(const BuildingMessages::BuildingLevelChangedMessage& message)
{
    if (message.BuildingDefinition->BuildingType != SlotBuildingType())
        return;

    if (message.LevelChange == 1)
        InitView();
    // UpdateView does not touch the income text, so a level change has to renew it here.
    UpdateProductionPerCycle();
}

void BuildingProductionPresenter::OnUpdateProductionPerCycleUi(
    const BuildingUiMessages::UpdateProductionPerCycleUi& message)
{
    // Lets the sender choose the moment at which the new income appears.
    if (message.BuildingType == SlotBuildingType())
        UpdateProductionPerCycle();
}

void BuildingProductionPresenter::OnMilestoneReached(const IdleMessages::BuildingMilestoneReachedMessage& message)
{
    // Milestones reached in quick succession are queued by the view, so none replaces another on
    // screen.
    if (IsMatchingQuarterAndSlot(message.Quarter, message.BuildingSlotDefinition->BuildingSlot))
        buildingMilestoneReachedAnimationView->QueueAnimation(message.NewBuildingMilestoneDefinition->Factor);
}

void BuildingProductionPresenter::OnUpgradeButtonClicked()
{
    _actionLocator->UpgradeBuildingAction->Execute(Offer());
}

void BuildingProductionPresenter::OnBuildingInfoButtonClicked()
{
    // The panel only announces the request, with its quarter and slot; opening the information is
    // left to whoever listens.
    messageHubService->Publish(
        BuildingInteractionMessages::OpenBuildingInfoMessage{.QuarterVO = Quarter(), .Slot = Slot()});
}

void BuildingProductionPresenter::OnCycleFinished()
{
    buildingIdleCycleAnimationView->PlayIdleCycleDoneAnimation();
}

} // namespace Zavrinto::Game
