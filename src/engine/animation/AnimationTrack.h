#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Ease.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

/// A value at a time of a clip, and how the way there from the previous key is paced.
template <class T>
struct AnimationKey {
    float Time = 0;
    T Value{};
    Ease Easing = Ease::InOutSine;
};

/// One value's course through a clip. The clip's copies share it.
class AnimationTrack {
public:
    virtual ~AnimationTrack() = default;

    /// A play of the clip begins.
    virtual void Begin() = 0;
    virtual void Sample(float time) = 0;
    /// What puts the value back as it is now.
    virtual std::function<void()> Remember() const = 0;
};

template <class T>
class KeyedTrack final : public AnimationTrack {
public:
    /// `keys` are sorted and not empty. With `fromCurrent`, each play replaces the first key's value by the one it
    /// finds.
    KeyedTrack(AnimatedValue<T> value, std::vector<AnimationKey<T>> keys, bool fromCurrent)
        : _value(std::move(value)), _keys(std::move(keys)), _fromCurrent(fromCurrent)
    {}

    void Begin() override
    {
        if (_fromCurrent && _value.Target.IsAlive())
            _keys.front().Value = _value.Get();
    }

    void Sample(float time) override
    {
        if (_value.Target.IsAlive())
            _value.Set(ValueAt(time));
    }

    std::function<void()> Remember() const override
    {
        const auto saved = _value.Target.IsAlive() ? std::optional(_value.Get()) : std::nullopt;
        return [value = _value, saved] {
            if (value.Target.IsAlive())
                value.Set(*saved);
        };
    }

private:
    T ValueAt(float time) const
    {
        const auto next = std::ranges::upper_bound(_keys, time, {}, &AnimationKey<T>::Time);
        if (next == _keys.begin())
            return _keys.front().Value;
        if (next == _keys.end())
            return _keys.back().Value;
        const AnimationKey<T>& previous = *std::prev(next);
        const float progress = EvaluateEase(next->Easing, InverseLerp(previous.Time, next->Time, time));
        return Interpolate(previous.Value, next->Value, progress);
    }

    AnimatedValue<T> _value;
    std::vector<AnimationKey<T>> _keys;
    bool _fromCurrent;
};

} // namespace Engine
