#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class AnimationClip;
class AnimationPlayer;
} // namespace Engine

namespace Zavrinto::Game {

/// Plays one clip and calls back at its end. An object that was inactive is shown for just that long.
class ManagerAnimationHandler final : public Engine::Component {
public:
    Engine::Handle<Engine::AnimationPlayer> animationComponent;

    /// The clip must end with AnimationFinished. The callback replaces an earlier one.
    void PlayQueued(const Engine::AnimationClip& clip, Engine::Callback<> callback);
    void AnimationFinished();

private:
    Engine::Callback<> _callback;
    bool _originalState = false;
};

} // namespace Zavrinto::Game
