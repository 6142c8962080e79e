#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// One play of a clip. Its player holds a second reference during every call, because an event may replace it.
class ClipPlayback {
public:
    explicit ClipPlayback(AnimationClip clip) : _clip(std::move(clip)) {}

    /// Sets the clip's first values.
    void Begin();
    /// Sets the values, then makes the calls that have come due. An ended clip leaves its values alone.
    void Advance(float seconds);
    /// No further value is set and no further call made, not even by an Advance that is under way.
    void Cancel() { _cancelled = true; }

    const AnimationClip& Clip() const { return _clip; }
    /// Never for a clip that loops.
    bool HasEnded() const { return _cycles > 0 && !_clip.IsLooping(); }
    /// The cycles played so far, with the fraction of the current one.
    float NormalizedTime() const;

private:
    void Sample(float time);
    void RaiseEventsUntil(float time);

    AnimationClip _clip;
    float _time = 0;
    int _cycles = 0;
    std::size_t _nextEvent = 0;
    bool _cancelled = false;
};

} // namespace Engine
