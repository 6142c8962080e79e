/*
 * Offers a manager for a building whose slot has an automation requirement, for as long as its
 * production is not automated. Every message handler ends in UpdateView, which derives the whole
 * state again from the bound quarter and slot. Once there is nothing to offer, the panel hides and
 * drops its subscriptions, so only another Show brings it back; the production panel calls Show on
 * each refresh of an existing building. A click opens the automation popup and changes nothing
 * itself.
 */
#include "game/features/building/view/BuildingManagerPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void BuildingManagerPresenter::OnEnable()
{
    automateButton->OnClick.Add(this, &BuildingManagerPresenter::OnAutomateButtonClicked);
}

void BuildingManagerPresenter::OnDisable()
{
    if (automateButton)
        automateButton->OnClick.Remove(this, &BuildingManagerPresenter::OnAutomateButtonClicked);
}

void BuildingManagerPresenter::Subscribe()
{
    messageHubService->Subscribe(this, &BuildingManagerPresenter::OnProductionAutomated);
    messageHubService->Subscribe(this, &BuildingManagerPresenter::OnQuarterUpdated);
    messageHubService->Subscribe(this, &BuildingManagerPresenter::OnResourceUpdated);
    messageHubService->Subscribe(this, &BuildingManagerPresenter::OnManagerUpdated);
}

void BuildingManagerPresenter::UpdateView()
{
    const BuildingPtr building = Building();
    // An empty slot hides the button but keeps the subscriptions, so a later message can still
    // bring it up.
    if (!building) {
        SetIsViewVisible(false);
        return;
    }

    const AutomationRequirementDefinition* requirement = BuildingSlotDefinition().AutomationRequirementDefinition;
    // A slot without a requirement never shows the button, and an automated building no longer
    // does.
    SetIsViewVisible(requirement && !building->Production.Automated);
    if (IsViewVisible()) {
        // An unmet requirement only affects the saturation; the click handler does not test it and
        // opens the popup either way.
        automateButton->SetIsSaturated(
            DPL::QuarterProductionDataProvider().IsAutomationRequirementFulfilled(*Quarter(), requirement));
        // A requirement without a manager is a data error and throws here.
        managerIcon->SetSprite(
            _iconFactory->GetManagerCard(Engine::Require(requirement->ManagerDefinition, "The slot's manager")));
    } else {
        // This also undoes the subscriptions Show has just made, which works because Show calls
        // Subscribe before UpdateView.
        UnsubscribeAll();
    }
    animator->SetBool(IsActiveParamId, IsViewVisible());
}

void BuildingManagerPresenter::OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.Quarter, message.BuildingSlotDefinition->BuildingSlot))
        UpdateView();
}

void BuildingManagerPresenter::OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.QuarterVO, Slot()))
        UpdateView();
}

void BuildingManagerPresenter::OnResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.Quarter, Slot()))
        UpdateView();
}

void BuildingManagerPresenter::OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message)
{
    const AutomationRequirementDefinition* requirement = BuildingSlotDefinition().AutomationRequirementDefinition;
    // This message is matched by manager definition rather than by quarter or slot, so panels
    // whose requirements name the same manager all refresh.
    if (requirement && SameDefinition(requirement->ManagerDefinition, message.Definition))
        UpdateView();
}

void BuildingManagerPresenter::OnAutomateButtonClicked()
{
    _uiService->OpenUi(
        UiViews::ManagerAutomatePopup, UiLayers::PortraitPopups,
        ManagerAutomatePopupUiData{.QuarterVO = Quarter(), .BuildingSlotDefinition = &BuildingSlotDefinition()});
}

} // namespace Zavrinto::Game
