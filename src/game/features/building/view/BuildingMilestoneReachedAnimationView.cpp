/*
 * Plays milestone celebrations in turn: amounts wait in a queue, and each finished animation calls
 * PlayNext for the following one.
 */
#include "game/features/building/view/BuildingMilestoneReachedAnimationView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "game/integration/localization/Loca.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Game {

void BuildingMilestoneReachedAnimationView::QueueAnimation(float amount)
{
    _amountToShowQueue.push(amount);
    // While a clip runs, the amount just waits; the clip's finish callback fetches it.
    if (!animationComponent->IsPlaying())
        PlayNext();
}

void BuildingMilestoneReachedAnimationView::PlayNext()
{
    if (_amountToShowQueue.empty())
        return;

    const float amount = _amountToShowQueue.front();
    _amountToShowQueue.pop();
    PlayProductionBoostAnimation(amount);
}

void BuildingMilestoneReachedAnimationView::PlayProductionBoostAnimation(float amount)
{
    // The text is shared by all celebrations, so it is set only when an amount's turn comes.
    productionBoostAmountText->SetText(
        Loca::GetText(LocaKeys::Base::BuildingUpgradePanel::MilestoneReachedMultiplier, amount));
    animationComponent->PlayQueued(milestoneAnimation);
}

} // namespace Zavrinto::Game
