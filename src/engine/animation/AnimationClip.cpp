/*
 * Builds clips step by step; whatever is added can lengthen a clip but not shorten it.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

AnimationClip& AnimationClip::ShowBetween(SceneObject& object, float from, float until)
{
    // A bool holds its previous key until the next is reached, so the switches are sharp.
    return Track(Animated::Active(object), {{0, false}, {from, true}, {until, false}});
}

AnimationClip& AnimationClip::Event(float time, Callback<> call)
{
    // Inserting behind equal times keeps simultaneous events in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &AnimationEvent::Time), {time, std::move(call)});
    return LastAtLeast(time);
}

AnimationClip& AnimationClip::LastAtLeast(float seconds)
{
    _length = std::max(_length, seconds);
    return *this;
}

AnimationClip& AnimationClip::Loop()
{
    _looping = true;
    return *this;
}

AnimationClip& AnimationClip::Add(std::shared_ptr<AnimationTrack> track, float end)
{
    _tracks.push_back(std::move(track));
    return LastAtLeast(end);
}

} // namespace Engine
