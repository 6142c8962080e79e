#pragma once

#include "engine/animation/Tween.h"
#include "game/features/chest/view/RewardCardView.h"

namespace Zavrinto::Game {

class ManagerProfileView;
class ManagerProgressBarView;

/// A reward of a manager's cards, with a bar that counts them up. Show it before the reward is granted.
class ManagerCardRewardCardView final : public RewardCardView {
public:
    Engine::Handle<ManagerProfileView> managerProfileView;
    Engine::Handle<ManagerProgressBarView> managerProgressBarView;
    float countAnimationDuration = 1;
    /// How long before the end of the reveal the count begins.
    float countAnimationOverlap = 0;

    using RewardCardView::SetData;
    void SetData(const ResourceDefinition& cards, const ManagerDefinition& manager, int rewardAmount, bool animate);
    void DisableAnimation() override;

private:
    void SetManagerData(const ResourceDefinition& cards, const ManagerDefinition& manager, int rewardAmount,
                        bool animate);
    void CountUp(int from, int to, int needed);

    Engine::Tween _progressBarCountAnimation;
};

} // namespace Zavrinto::Game
