/*
 * Plays the chosen clip on an AnimationPlayer added on attach; without a clip, onComplete is
 * called at once, so the caller isn't left waiting.
 */
#include "content/theme/ClipAnimation.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Content {

void ClipAnimation::OnAttached()
{
    _player = &Object().AddComponent<Engine::AnimationPlayer>();
}

void ClipAnimation::Play(Engine::AnimationClip clip, Engine::Callback<> onComplete)
{
    if (clip)
        _player->Play(clip.EventAtEnd(std::move(onComplete)));
    else
        onComplete();
}

} // namespace Zavrinto::Content
