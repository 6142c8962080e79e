/*
 * Keeps keyframes sorted by time and evaluates smooth segments between them. Before the first key
 * and after the last the curve stays at that key's value, and without keys it is 0.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/math/Numbers.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
{
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float from, float to)
{
    const float slope = to - from;
    return {{0, from, slope, slope}, {1, to, slope, slope}};
}

AnimationCurve AnimationCurve::Eased(Ease ease, float from, float to)
{
    constexpr int Segments = 32;
    constexpr float SlopeStep = 0.002f;
    const auto valueAt = [&](float time) { return LerpUnclamped(from, to, EvaluateEase(ease, time)); };

    AnimationCurve curve;
    for (int index = 0; index <= Segments; ++index) {
        const float time = static_cast<float>(index) / Segments;
        const float value = valueAt(time);
        // The slopes on either side are measured separately, so a corner in the ease that falls on
        // a key stays sharp.
        curve.AddKey({time, value, (value - valueAt(time - SlopeStep)) / SlopeStep,
                      (valueAt(time + SlopeStep) - value) / SlopeStep});
    }
    return curve;
}

void AnimationCurve::AddKey(Keyframe key)
{
    _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &Keyframe::Time), key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    // The next key is strictly later and the previous one is not, so the span below is never zero,
    // even with two keys at one time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin())
        return _keys.front().Value;
    if (next == _keys.end())
        return _keys.back().Value;

    // A cubic Hermite segment.
    const Keyframe& previous = *std::prev(next);
    const float span = next->Time - previous.Time;
    const float t = (time - previous.Time) / span;
    const float blend = t * t * (3 - 2 * t);
    // Adds the tangents' share. For Linear(0, 10) at 0.25 the blend gives 1.5625 and the bend
    // 0.9375, together 2.5.
    const float bend = t * (1 - t) * (previous.OutTangent * (1 - t) - next->InTangent * t);
    return LerpUnclamped(previous.Value, next->Value, blend) + bend * span;
}

} // namespace Engine
