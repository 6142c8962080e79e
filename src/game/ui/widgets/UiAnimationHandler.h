#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "modules/clock/IClock.h"
#include "zavcore/ui/IUiPresenterAnimation.h"

namespace Zavrinto::Game {

enum class UiPresenterAnimationAction { In, Out };

/// An opening and a closing clip, played on its object's AnimationPlayer and timed by the game's clock.
class UiAnimationHandler final : public Engine::Component, public Core::IUiPresenterAnimation {
public:
    Engine::AnimationClip inClip;
    Engine::AnimationClip outClip;

    void PlayOpenAnimation(Engine::Callback<> onComplete) override;
    void PlayCloseAnimation(Engine::Callback<> onComplete) override;
    /// Cancels the previous call's callback. Without a clip it calls back at once.
    void PlayAnimation(UiPresenterAnimationAction action, Engine::Callback<> onComplete = {}, float extraSeconds = 0);

protected:
    void OnDestroy() override { RemoveDelayedCall(); }

private:
    void RemoveDelayedCall();

    Engine::Inject<Modules::IClock> _clock;
    Modules::DelayedCallPtr _delayedCall;
};

} // namespace Zavrinto::Game
