#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <queue>

namespace Engine {
class AnimationPlayer;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// Celebrates a building's milestones one after another, each with its income factor.
class BuildingMilestoneReachedAnimationView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> productionBoostAmountText;
    /// Must end with OnMilestoneAnimationFinished.
    Engine::AnimationClip milestoneAnimation;
    Engine::Handle<Engine::AnimationPlayer> animationComponent;

    void QueueAnimation(float amount);
    void OnMilestoneAnimationFinished() { PlayNext(); }

private:
    /// The next quarter on this panel has its own milestones.
    void OnDisable() override { _amountToShowQueue = {}; }

    void PlayNext();
    void PlayProductionBoostAnimation(float amount);

    std::queue<float> _amountToShowQueue;
};

} // namespace Zavrinto::Game
