#pragma once

#include "engine/animation/AnimationPlayer.h"

namespace Zavrinto::Game {

/// Marks the end of a production cycle on the production panel.
class BuildingIdleCycleAnimationView final : public Engine::Component {
public:
    Engine::AnimationClip idleCycleDoneAnimation;
    Engine::Handle<Engine::AnimationPlayer> animationComponent;

    void PlayIdleCycleDoneAnimation() { animationComponent->Play(idleCycleDoneAnimation); }
};

} // namespace Zavrinto::Game
