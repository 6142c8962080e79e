/*
 * Moves one play of a clip forward: tracks are sampled first, then the events that have come due
 * are called in order.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/core/Log.h"

namespace Engine {

void ClipPlayback::Begin()
{
    for (const auto& track : _clip.Tracks())
        track->Begin();
    Sample(0);
}

void ClipPlayback::Advance(float seconds)
{
    if (HasEnded())
        return;
    const float length = _clip.Length();
    _time += seconds;
    if (_time >= length) {
        // With a length of 2, going from 1.75 by 0.5 samples and raises events at 2, then goes on
        // at 0.25 of the next cycle.
        Sample(length);
        RaiseEventsUntil(length);
        ++_cycles;
        _nextEvent = 0;
        _time = _clip.IsLooping() && length > 0 ? std::fmod(_time, length) : 0;
        // An ended clip must keep its last values, so time 0 is not sampled.
        if (_time == 0)
            return;
    }
    Sample(_time);
    RaiseEventsUntil(_time);
}

float ClipPlayback::NormalizedTime() const
{
    return static_cast<float>(_cycles) + InverseLerp(0, _clip.Length(), _time);
}

void ClipPlayback::Sample(float time)
{
    for (const auto& track : _clip.Tracks()) {
        if (!_cancelled)
            track->Sample(time);
    }
}

void ClipPlayback::RaiseEventsUntil(float time)
{
    const auto& events = _clip.Events();
    while (!_cancelled && _nextEvent < events.size() && events[_nextEvent].Time <= time)
        RunGuarded(events[_nextEvent++].Call);
}

} // namespace Engine
