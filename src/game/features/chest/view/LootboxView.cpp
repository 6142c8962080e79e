/*
 * Drives the loot box through animator triggers and reads its progress back from the name of the
 * current state. The view keeps no state of its own, so the trigger and state names must match
 * those in the animator.
 */
#include "game/features/chest/view/LootboxView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void LootboxView::ResetAnimation()
{
    animator->SetTrigger(ResetTrigger);
}

void LootboxView::EnterAnimation()
{
    animator->SetTrigger(EnterTrigger);
}

void LootboxView::AnimateClick()
{
    animator->SetTrigger(ClickTrigger);
}

void LootboxView::SkipToEnd()
{
    animator->SetTrigger(SkipToEndTrigger);
}

bool LootboxView::IsEnterFinished() const
{
    const Engine::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    // The empty state counts as unfinished too; otherwise a box that has yet to start entering
    // would pass for one that has arrived.
    return !state.IsName(EmptyState) && !state.IsName(EnterState);
}

bool LootboxView::IsOpenPlaying() const
{
    return animator->GetCurrentStateInfo().IsName(OpenState);
}

void LootboxView::SetRemainingRewardCounter(int count)
{
    remainingRewardCounterText->SetText(std::to_string(count));
}

void LootboxView::SetRemainingRewardCounterActive(bool active)
{
    remainingRewardCounter->SetEnabled(active);
    remainingRewardCounterText->Object().SetActive(active);
}

} // namespace Zavrinto::Game
