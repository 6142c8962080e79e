/*
 * Shows an object for the length of one animation clip, then puts its active state back and
 * reports the end.
 */
#include "game/features/building/view/ManagerAnimationHandler.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void ManagerAnimationHandler::PlayQueued(const Engine::AnimationClip& clip, Engine::Callback<> callback)
{
    _callback = std::move(callback);
    _originalState = Object().IsActiveInHierarchy();
    Object().SetActive(true);
    animationComponent->PlayQueued(clip);
}

void ManagerAnimationHandler::AnimationFinished()
{
    Object().SetActive(_originalState);
    // The callback is taken out before it runs, so it can queue another clip with a new callback.
    std::exchange(_callback, {})();
}

} // namespace Zavrinto::Game
