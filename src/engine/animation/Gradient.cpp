/*
 * Keeps colour keys sorted by time and blends the two around the time asked for.
 */
#include "engine/animation/Gradient.h"

#include "engine/math/Numbers.h"

namespace Engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys)
{
    // Keys of equal time stay in the order given, which makes a hard edge.
    for (const GradientKey& key : keys)
        _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &GradientKey::Time), key);
}

Color Gradient::Evaluate(float time) const
{
    if (_keys.empty())
        return Colors::White;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::Time);
    if (next == _keys.begin())
        return _keys.front().Value;
    if (next == _keys.end())
        return _keys.back().Value;
    const GradientKey& previous = *std::prev(next);
    // `next` lies strictly after `time` and `previous` does not, so the two times differ.
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

} // namespace Engine
