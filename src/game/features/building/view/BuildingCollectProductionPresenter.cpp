/*
 * Shows whether a building has production waiting, and collects it on a click. Each refresh asks
 * the production data provider afresh and passes the answer to the animator as a flag; nothing is
 * cached here. Messages about automation or collectable production trigger a refresh when they
 * concern the bound quarter and slot. A click launches the loot feedback, runs the collect action
 * and then refreshes the flag.
 */
#include "game/features/building/view/BuildingCollectProductionPresenter.h"

#include "engine/animation/Animator.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/features/production/CollectProductionManualAction.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

void BuildingCollectProductionPresenter::OnEnable()
{
    collectButton->OnClick.Add(this, &BuildingCollectProductionPresenter::OnCollectButtonClicked);
}

void BuildingCollectProductionPresenter::OnDisable()
{
    // OnEnable takes the button for granted, but here the handle is tested, so disabling the panel
    // without a button does nothing.
    if (collectButton)
        collectButton->OnClick.Remove(this, &BuildingCollectProductionPresenter::OnCollectButtonClicked);
}

void BuildingCollectProductionPresenter::Subscribe()
{
    messageHubService->Subscribe(this, &BuildingCollectProductionPresenter::OnProductionAutomated);
    messageHubService->Subscribe(this, &BuildingCollectProductionPresenter::OnProductionCollectable);
}

bool BuildingCollectProductionPresenter::CanCollectProduction() const
{
    // The answer depends on the current time, so it can change without any message arriving.
    return DPL::QuarterProductionDataProvider().CanCollectProduction(*Quarter(), BuildingSlotDefinition(),
                                                                     _dateTimeProvider->UtcNow());
}

void BuildingCollectProductionPresenter::SetCollectProductionButton()
{
    animator->SetBool(IsActiveParamId, CanCollectProduction());
}

void BuildingCollectProductionPresenter::OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.Quarter, message.BuildingSlotDefinition->BuildingSlot))
        SetCollectProductionButton();
}

void BuildingCollectProductionPresenter::OnProductionCollectable(
    const IdleMessages::ProductionCollectableMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.Quarter, message.BuildingSlotDefinition->BuildingSlot))
        SetCollectProductionButton();
}

void BuildingCollectProductionPresenter::OnCollectButtonClicked()
{
    // Asked again because the animator's flag may be out of date. The feedback starts before the
    // action runs, so without this check a click with nothing to collect would still show income
    // flying off.
    if (!CanCollectProduction())
        return;

    // The flight is announced first, so that the HUD holds the amount back until it lands.
    const IdleResourceVO income{Quarter()->IdleResource.Definition, Building()->Production.ProductionPerCycle};
    // The flight starts at the centre of the building's slot, given as a world position, not at
    // the button.
    const Engine::Vector3 centre = QuarterViewDataProvider().GetBuildingSlotPosition(
        *Quarter()->QuarterDefinition, Slot(), CityGroupCell::Orientation::Center);
    _lootFeedbackService->ShowLootFeedback(
        income, LootFeedbackPosition(LootFeedbackPositionSource::World, centre, {}, CollectionType::BurstParticle));

    _actionLocator->CollectProductionManualAction->Execute({Quarter(), &BuildingSlotDefinition()});
    // Asks again after the action, so that the flag follows the new state at once.
    SetCollectProductionButton();
}

} // namespace Zavrinto::Game
