#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {
class AnimationPlayer;
}

namespace Zavrinto::Game {

/// The top bar's sign that the player can level up.
class PlayerLevelHudTopPanelAnimationView final : public Engine::Component {
public:
    Engine::Handle<Engine::AnimationPlayer> animationComponent;
    /// Must end with the event OnStartAnimationFinished.
    Engine::AnimationClip levelUpAnimationStart;
    Engine::AnimationClip levelUpAnimationLoop;
    Engine::Handle<Engine::SceneObject> animationContainer;

    void PlayAnimation();
    void OnStartAnimationFinished();
    void StopAnimation();
};

} // namespace Zavrinto::Game
