/*
 * Keeps named clips and plays one at a time, with a queue of those to follow. Every public way to
 * play ends in PlayQueued with a clip, which starts it when nothing plays and queues it otherwise;
 * Play differs only in calling Stop first. Animate advances the clip and, once it has ended,
 * starts the next in the queue. A clip given directly need not be in the list.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/ClipPlayback.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

AnimationPlayer::AnimationPlayer(AnimationClip automaticClip) : playAutomatically(true)
{
    SetClip(std::move(automaticClip));
}

void AnimationPlayer::AddClip(AnimationClip clip)
{
    if (!_defaultClip || _defaultClip.Name() == clip.Name())
        _defaultClip = clip;
    // The erase and the push may both move clips, so a pointer from GetClip must not be kept
    // across this call.
    std::erase_if(_clips, [&](const AnimationClip& other) { return other.Name() == clip.Name(); });
    _clips.push_back(std::move(clip));
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const
{
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found == _clips.end() ? nullptr : &*found;
}

void AnimationPlayer::SetClip(AnimationClip clip)
{
    AddClip(clip);
    // AddClip alone would keep a default of another name.
    _defaultClip = std::move(clip);
}

void AnimationPlayer::Play(std::string_view name)
{
    Stop();
    PlayQueued(name);
}

void AnimationPlayer::Play(const AnimationClip& clip)
{
    Stop();
    PlayQueued(clip);
}

void AnimationPlayer::PlayQueued(std::string_view name)
{
    if (const AnimationClip* clip = GetClip(name))
        PlayQueued(*clip);
    else
        LogMissingClip(name);
}

void AnimationPlayer::PlayQueued(const AnimationClip& clip)
{
    if (!clip)
        LogMissingClip(clip.Name());
    else if (IsPlaying())
        _queue.push_back(clip);
    else
        StartClip(clip);
}

void AnimationPlayer::Stop()
{
    _queue.clear();
    StopClip();
}

bool AnimationPlayer::IsPlaying(std::string_view name) const
{
    return IsPlaying() && Playback()->Clip().Name() == name;
}

void AnimationPlayer::OnEnable()
{
    AnimationComponent::OnEnable();
    if (playAutomatically && _defaultClip && !IsPlaying())
        Play();
}

void AnimationPlayer::OnDisable()
{
    Stop();
}

void AnimationPlayer::Animate(float seconds)
{
    AdvanceClip(seconds);
    // An event may have stopped the clip during AdvanceClip, so the playback is asked for anew.
    if (!IsPlaying() || !Playback()->HasEnded())
        return;
    StopClip();
    if (_queue.empty())
        return;
    const AnimationClip next = std::move(_queue.front());
    _queue.pop_front();
    StartClip(next);
}

void AnimationPlayer::LogMissingClip(std::string_view name) const
{
    Log::Error(Format("{0} has no animation clip \"{1}\".", Object().Path(), name), this);
}

} // namespace Engine
