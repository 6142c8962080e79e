#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Callback.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

struct AnimationEvent {
    float Time = 0;
    Callback<> Call;
};

/// Keyed values and timed calls, bound to the objects of one instance: a template builds its clips with its objects.
/// An AnimationPlayer or an Animator plays it. It lasts until its last key or event; a default-made clip is "none".
class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : _name(std::move(name)) {}

    /// `.Track(Animated::Scale(card), {{0, 0.5f}, {0.3f, 1, Ease::OutBack}})`
    template <class T>
    AnimationClip& Track(AnimatedValue<T> value, std::vector<AnimationKey<std::type_identity_t<T>>> keys)
    {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationKey<T>::Time))
            throw std::invalid_argument("A track of " + _name + " needs keys, the earliest first.");
        const float end = keys.back().Time;
        return Add(std::make_shared<KeyedTrack<T>>(std::move(value), std::move(keys), false), end);
    }

    /// Holds a value throughout.
    template <class T>
    AnimationClip& Set(AnimatedValue<T> value, std::type_identity_t<T> constant)
    {
        return Track(std::move(value), {AnimationKey<T>{0, constant}});
    }

    /// From wherever the value is when the clip starts, so that it can cut into another without a jolt.
    template <class T>
    AnimationClip& To(AnimatedValue<T> value, std::type_identity_t<T> end, float duration, Ease ease = DefaultEase)
    {
        std::vector<AnimationKey<T>> keys{{0, end}, {duration, end, ease}};
        return Add(std::make_shared<KeyedTrack<T>>(std::move(value), std::move(keys), true), duration);
    }

    /// Keeps an object switched on, or off.
    AnimationClip& Show(SceneObject& object, bool shown = true) { return Set(Animated::Active(object), shown); }
    AnimationClip& Hide(SceneObject& object) { return Show(object, false); }
    /// On between these times, and off before and after.
    AnimationClip& ShowBetween(SceneObject& object, float from, float until);

    /// Called once a play or loop, after that frame's values are set. It may play, stop or deactivate anything.
    AnimationClip& Event(float time, Callback<> call);
    /// An event at the length that the clip has so far.
    AnimationClip& EventAtEnd(Callback<> call) { return Event(_length, std::move(call)); }
    AnimationClip& LastAtLeast(float seconds);
    AnimationClip& Loop();

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    const std::vector<std::shared_ptr<AnimationTrack>>& Tracks() const { return _tracks; }
    /// The earliest first.
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    AnimationClip& Add(std::shared_ptr<AnimationTrack> track, float end);

    std::string _name;
    std::vector<std::shared_ptr<AnimationTrack>> _tracks;
    std::vector<AnimationEvent> _events;
    float _length = 0;
    bool _looping = false;
};

} // namespace Engine
