/*
 * Plays the in or out clip on the object's AnimationPlayer and reports the end through a delayed
 * call on the clock, timed by the clip's length.
 */
#include "game/ui/widgets/UiAnimationHandler.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiAnimationHandler::PlayOpenAnimation(Callback<> onComplete)
{
    PlayAnimation(UiPresenterAnimationAction::In, std::move(onComplete));
}

void UiAnimationHandler::PlayCloseAnimation(Callback<> onComplete)
{
    PlayAnimation(UiPresenterAnimationAction::Out, std::move(onComplete));
}

void UiAnimationHandler::PlayAnimation(UiPresenterAnimationAction action, Callback<> onComplete, float extraSeconds)
{
    // At most one call is pending; a new animation drops the callback of the one it interrupts.
    RemoveDelayedCall();
    const AnimationClip& clip = action == UiPresenterAnimationAction::In ? inClip : outClip;
    // Without a clip the caller is told at once, so it does not wait.
    if (!clip) {
        onComplete();
        return;
    }

    auto& player = Object().GetOrAddComponent<AnimationPlayer>();
    player.SetClip(clip);
    player.Play();
    if (!onComplete)
        return;
    const auto finish = [this, onComplete] {
        // Cleared first, since onComplete may start another animation, which stores its own call
        // here.
        _delayedCall = nullptr;
        onComplete();
    };
    _delayedCall = _clock->DelaySingleCall({this, finish}, TimeSpan::FromSeconds(clip.Length() + extraSeconds));
}

void UiAnimationHandler::RemoveDelayedCall()
{
    if (Modules::IClock* clock = _clock.TryGet())
        clock->RemoveDelayedCall(std::exchange(_delayedCall, nullptr));
}

} // namespace Zavrinto::Game
