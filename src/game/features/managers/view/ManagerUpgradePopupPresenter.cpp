/*
 * Keeps the upgrade popup in step with one manager record. The first data and later messages about
 * the manager or its costs all lead to UpdateView, which redraws the whole popup from the record.
 * It takes either the next-level path, with costs, buff change and card progress, or the
 * maximum-level path, which hides them. A click on the button runs the upgrade and closes the
 * popup, or hands the missing costs to the purchase service.
 */
#include "game/features/managers/view/ManagerUpgradePopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/UpgradeManagerAction.h"
#include "game/features/managers/ViewNewManagerAction.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/features/managers/view/ManagerUpgradeButtonCardView.h"
#include "game/features/purchase/IPurchaseService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ManagerUpgradePopupPresenter::OnLoaded()
{
    upgradeButton->OnPointerClickAction.Add(this, &ManagerUpgradePopupPresenter::OnUpgradeButtonClicked);
}

void ManagerUpgradePopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    // The type of each handler's parameter decides which message it receives.
    Subscribe(this, &ManagerUpgradePopupPresenter::OnManagerUpdated);
    Subscribe(this, &ManagerUpgradePopupPresenter::OnResourceUpdated);
    if (UiData().IsNew)
        _actionLocator->ViewNewManagerAction->Execute({UiData().ManagerDefinition});
}

void ManagerUpgradePopupPresenter::OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message)
{
    // A message may come without a definition, and those about other managers don't concern this
    // popup.
    if (message.Definition && message.Definition->DefinitionId == UiData().DefinitionId())
        UpdateView();
}

void ManagerUpgradePopupPresenter::OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    // At the highest level no costs are on show, so a changed resource needs no redraw.
    const ManagerLevelDefinition* next = UiData().NextLevelDefinition();
    if (!next)
        return;
    const auto isCost = [next](const ResourceVO& changed) {
        return next->Costs.GetResource(changed.DefinitionId).has_value();
    };
    // One match is enough, since UpdateView redraws every cost at once.
    if (std::ranges::any_of(message.ChangedResources, isCost))
        UpdateView();
}

void ManagerUpgradePopupPresenter::OnUpgradeButtonClicked()
{
    UpgradeManagerAction& upgrade = *_actionLocator->UpgradeManagerAction;
    const UpgradeManagerActionsParams params{UiData().ManagerDefinition};
    std::string refusal;
    // CanExecute writes its reason into refusal, which the code below needs to tell a lack of
    // resources from other refusals.
    if (upgrade.CanExecute(params, &refusal)) {
        upgrade.Execute(params);
        Close();
        return;
    }

    const ManagerLevelDefinition* next = DPL::ManagerDataProvider().GetManagerNextLevel(UiData());
    // Other refusals leave the popup open and unchanged. The callback lets the purchase service
    // close the popups.
    if (next && refusal == ActionErrors::NotEnoughResources)
        _purchaseService->CheckNeededResources(next->Costs, {}, {this, &ManagerUpgradePopupPresenter::CloseAllDialogs});
}

void ManagerUpgradePopupPresenter::CloseAllDialogs()
{
    // Closes the whole layer, so other popups on it go as well as this one.
    _uiService->CloseAllUiOnLayer(UiLayers::PortraitPopups);
}

void ManagerUpgradePopupPresenter::UpdateView()
{
    const ManagerVO& manager = UiData();
    const IManagerDataProvider& managers = DPL::ManagerDataProvider();
    profileView->SetData(*manager.ManagerDefinition);
    progressBarView->SetManagerLevel(manager.Level);

    const ManagerLevelDefinition* next = managers.GetManagerNextLevel(manager);
    if (next) {
        ShowNextLevel(*next);
    } else {
        progressBarView->SetMaxLevel();
        // From index 0 on, this hides every cost view.
        HideCostsFrom(0);
    }
    // The null check comes first, so a manager without a next level is never asked about.
    progressBarView->SetIsUpgradeable(next && managers.CanManagerBeUpgraded(*manager.ManagerDefinition));
    upgradeButton->Object().SetActive(next != nullptr);
    maxLevelReachedContainer->SetActive(next == nullptr);
    buffView->SetVisibility(next != nullptr);
}

void ManagerUpgradePopupPresenter::ShowNextLevel(const ManagerLevelDefinition& next)
{
    UpdateManagerCosts(next);
    const auto change = DPL::ManagerDataProvider().GetManagerUpgradeDifferences(UiData(), next);
    buffView->SetData(change.BuffType, change.CurrentBuffValue, change.NextBuffValue);
    progressBarView->SetCardProgress(*UiData().ManagerDefinition, next);
}

void ManagerUpgradePopupPresenter::UpdateManagerCosts(const ManagerLevelDefinition& next)
{
    // A level that costs no cards must not show those of the manager before.
    buttonCardView->Object().SetActive(false);

    // Counts the views filled so far. The cards don't use one: with costs of cards, A and B and
    // three views, A takes view 0, B takes view 1 and HideCostsFrom(2) hides the last.
    std::size_t used = 0;
    for (const ResourceVO& cost : next.Costs.Resources) {
        const ResourceDefinition& resource = Engine::Require(cost.ResourceDefinition, "The cost's resource");
        const ResourceVO owned = DPL::ResourceDataProvider().GetResource(resource);
        if (resource.HasTrait<ManagerResourceTrait>()) {
            buttonCardView->Object().SetActive(true);
            buttonCardView->UpdateView(cost, owned);
            continue;
        }
        // With more costs than views, the loop stops before it would index past the end.
        if (used == resourceItemViews.size()) {
            Core::CoreLogger::Error(LoggerGame::Game_Error, "Resource Item Views do not match with reward amount.");
            break;
        }
        ResourceItemView& item = *resourceItemViews[used++];
        item.Show();
        item.SetData(cost, owned, ResourceItemView::DisplayStyle::ShowCostAndInventory);
    }
    // Views left over from a level with more costs would otherwise stay visible.
    HideCostsFrom(used);
}

void ManagerUpgradePopupPresenter::HideCostsFrom(std::size_t first)
{
    for (std::size_t index = first; index < resourceItemViews.size(); ++index)
        resourceItemViews[index]->Hide();
}

} // namespace Zavrinto::Game
