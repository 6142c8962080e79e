#pragma once

#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <deque>
#include <string_view>

namespace Engine {

class Animator;

/// A state or a parameter, by its name or by the hash of that.
struct AnimatorId {
    constexpr AnimatorId(int hash) : Hash(hash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name)
    {
        // FNV-1a.
        std::uint32_t hash = 2166136261u;
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        Hash = static_cast<int>(hash);
    }

    bool operator==(const AnimatorId&) const = default;

    int Hash = 0;
};

/// What a transition asks of one parameter.
struct AnimatorCondition {
    AnimatorId Parameter;
    int Value = 1;
    /// The transition resets the parameter.
    bool IsTrigger = false;
};

namespace If {

constexpr AnimatorCondition Trigger(AnimatorId parameter)
{
    return {parameter, 1, true};
}

constexpr AnimatorCondition Equals(AnimatorId parameter, int value)
{
    return {parameter, value};
}

constexpr AnimatorCondition True(AnimatorId parameter)
{
    return Equals(parameter, 1);
}

constexpr AnimatorCondition False(AnimatorId parameter)
{
    return Equals(parameter, 0);
}

} // namespace If

/// Code that goes with a state. One instance may serve several animators.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A clip, which gives it its name, and the ways in and out. Its Animator owns it. All conditions of a way must hold.
class AnimatorState {
public:
    explicit AnimatorState(AnimationClip clip) : _clip(std::move(clip)), _id(_clip.Name()) {}

    /// A way in from any state. With a trigger it is taken each time that is set. Without one, the first such way of
    /// the animator whose conditions hold is taken, and not again until the parameters have chosen otherwise.
    AnimatorState& When(std::same_as<AnimatorCondition> auto... conditions)
    {
        _entries.push_back({_id, {conditions...}});
        ++WaysAdded;
        return *this;
    }

    /// A way out that may cut the clip short.
    AnimatorState& GoTo(AnimatorId state, std::same_as<AnimatorCondition> auto... conditions)
    {
        _exits.push_back({state, {conditions...}});
        ++WaysAdded;
        return *this;
    }

    /// A way out once the clip has played through.
    AnimatorState& Then(AnimatorId state, std::same_as<AnimatorCondition> auto... conditions)
    {
        _exits.push_back({state, {conditions...}, true});
        ++WaysAdded;
        return *this;
    }

    AnimatorState& With(std::shared_ptr<AnimatorStateBehaviour> behaviour)
    {
        _behaviours.push_back(std::move(behaviour));
        return *this;
    }

private:
    friend class Animator;

    /// Ways added to any state so far: an animator at rest looks at its ways again once this changes. Ways are only
    /// ever added, mostly while an animator is set up.
    inline static std::uint64_t WaysAdded = 0;

    struct Transition {
        Transition(AnimatorId to, std::vector<AnimatorCondition> conditions, bool waitsForEnd = false)
            : To(to),
              Conditions(std::move(conditions)),
              WaitsForEnd(waitsForEnd),
              Triggered(std::ranges::any_of(Conditions, &AnimatorCondition::IsTrigger))
        {}

        AnimatorId To;
        std::vector<AnimatorCondition> Conditions;
        bool WaitsForEnd = false;
        /// Whether a trigger is among the conditions, which animators ask every frame.
        bool Triggered = false;

        bool HasTrigger() const { return Triggered; }
    };

    AnimationClip _clip;
    AnimatorId _id;
    std::deque<Transition> _entries;
    std::vector<Transition> _exits;
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> _behaviours;
};

} // namespace Engine
