/*
 * Fills a reward card for manager cards: portrait, level and a progress bar towards the next
 * level. The bar's target comes from the manager's next level and its value from the owned cards
 * plus the reward. When animated, the bar starts at the owned amount and a delayed tween counts it
 * up to the total.
 */
#include "game/features/chest/view/ManagerCardRewardCardView.h"

#include "engine/animation/Tweens.h"
#include "engine/math/Numbers.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/SimpleUiAnimation.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// NeededCards is 0 when no target is known: no manager yet, the highest level, or a next level
// that costs none of these cards.
struct ManagerValues {
    int Level = 0;
    int NeededCards = 0;
    bool IsMaxLevel = false;
};

ManagerValues GetManagerValues(const ResourceDefinition& cards, const ManagerDefinition& definition)
{
    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(definition);
    if (!manager)
        return {};
    // A manager without a next level is at the maximum, so there is no cost to look up.
    const ManagerLevelDefinition* next = manager->NextLevelDefinition();
    if (!next)
        return {.Level = manager->Level, .IsMaxLevel = true};
    const std::optional<ResourceVO> cost = next->Costs.GetResource(cards);
    return {.Level = manager->Level, .NeededCards = cost ? SaturatingCast<int>(cost->Amount) : 0};
}

} // namespace

void ManagerCardRewardCardView::SetData(const ResourceDefinition& cards, const ManagerDefinition& manager,
                                        int rewardAmount, bool animate)
{
    const SpritePtr portrait = iconFactory->GetDefinitionSprite(cards, IconSourceSize::Big);
    managerProfileView->SetData(portrait, iconFactory->GetBuildingIcon(manager.BuildingType), manager);
    SetManagerData(cards, manager, rewardAmount, animate);
    // This is the base class's overload, which takes the amount as text: 12 cards read "x12".
    SetData(cards, fmt::format("x{}", rewardAmount), portrait);
}

void ManagerCardRewardCardView::DisableAnimation()
{
    RewardCardView::DisableAnimation();
    // Completing the tween, rather than killing it, leaves the bar on the total.
    _progressBarCountAnimation.Complete();
}

void ManagerCardRewardCardView::SetManagerData(const ResourceDefinition& cards, const ManagerDefinition& manager,
                                               int rewardAmount, bool animate)
{
    // A count left from earlier data would go on writing its old values into the bar, so it must
    // end before the new ones are set.
    _progressBarCountAnimation.Kill();
    const ManagerValues values = GetManagerValues(cards, manager);
    managerProgressBarView->SetIsUpgradeable(DPL::ManagerDataProvider().CanManagerBeUpgraded(manager));
    managerProgressBarView->SetManagerLevel(values.Level);
    if (values.IsMaxLevel) {
        managerProgressBarView->SetMaxLevel();
        return;
    }

    const int owned = SaturatingCast<int>(DPL::ResourceDataProvider().GetResourceAmount(cards));
    // The reward is added on top of what is owned: 30 cards and a reward of 12 give 42. Had it
    // been granted already, it would count twice. The sum is made in double, so it can't overflow
    // before it is clamped to int.
    const int total = SaturatingCast<int>(double(owned) + rewardAmount);
    // With a target of 0 there is nothing to count towards, so the bar is set directly.
    if (animate && values.NeededCards != 0)
        CountUp(owned, total, values.NeededCards);
    else
        managerProgressBarView->SetProgress(total, values.NeededCards);
}

void ManagerCardRewardCardView::CountUp(int from, int to, int needed)
{
    // Shows the owned amount while the tween waits out its delay.
    managerProgressBarView->SetProgress(from, needed);
    const auto show = [this, needed](float count) { managerProgressBarView->SetSmoothProgress(count, needed); };
    // A reveal of 0.5 seconds and an overlap of 0.2 delay the count by 0.3; an overlap longer than
    // the reveal starts it at once.
    _progressBarCountAnimation = Tweens::Value(float(from), float(to), countAnimationDuration, {this, show})
                                     .SetEase(Ease::Linear)
                                     .SetDelay(std::max(0.0f, uiAnimation->GetTotalDuration() - countAnimationOverlap));
}

} // namespace Zavrinto::Game
