#pragma once

#include "engine/scene/SceneObject.h"
#include "modules/clock/IClock.h"

namespace Engine {
class Animator;
}

namespace Zavrinto::Game {

/// The values of the chest animator's integer "State".
enum class RewardChestAnimationState { Idle, Shake, Open };

/// On a chest's graphic: drives its animator and its effects.
class RewardChestAnimatorView final : public Engine::Component {
public:
    Engine::Handle<Engine::Animator> chestAnimator;
    /// These two are optional.
    Engine::Handle<Engine::SceneObject> arriveAtTargetEffect;
    Engine::Handle<Engine::SceneObject> openEffect;
    /// Needed with either of them.
    Engine::Handle<Engine::SceneObject> deactivateWhenOpenEffect;

    RewardChestAnimationState CurrentAnimationState() const { return _currentAnimationState; }
    void SetCurrentAnimationState(RewardChestAnimationState state) { _currentAnimationState = state; }

    void SetData(Engine::Vector3 localPosition, Engine::Vector3 localScale);
    void Show();
    void Hide() { Object().SetActive(false); }
    void SetArriveAtTargetEffectActive(bool active);
    void SetOpenEffectActive(bool active);
    void SetJumpAnimationTrigger();
    /// Does nothing for the state that it is in. Without a delay, it calls back after the length of the clip that it
    /// leaves. A later change cancels the call.
    void SetStateAnimationChange(RewardChestAnimationState state, Engine::Callback<> callback = {}, float delay = 0);
    void ClearDelayedCall();

private:
    void DelayedCallAction(const Engine::Callback<>& callback);

    Engine::Inject<Modules::IClock> _clock;
    Modules::DelayedCallPtr _delayedCall;
    RewardChestAnimationState _currentAnimationState = RewardChestAnimationState::Idle;
};

} // namespace Zavrinto::Game
