#pragma once

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/AnimatorState.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

struct AnimatorStateInfo {
    int ShortNameHash = 0;
    /// Of the state's clip, in seconds.
    float Length = 0;
    /// 1 or more once the clip has played through.
    float NormalizedTime = 0;

    bool IsName(AnimatorId state) const { return ShortNameHash == state.Hash; }
};

/// A state machine of clips, steered by parameters that need no declaration and start as 0.
/// A change takes effect at its next update, which makes at most one transition. Being disabled puts it back to its
/// first state and drops its triggers, but keeps the other parameters.
class Animator final : public AnimationComponent {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorId(name).Hash; }

    /// The first state is where it starts.
    AnimatorState& AddState(AnimationClip clip);
    /// A state that animates nothing.
    AnimatorState& AddState(std::string name) { return AddState(AnimationClip(std::move(name))); }
    bool HasState(AnimatorId state) const { return FindState(state) != nullptr; }

    void SetBool(AnimatorId parameter, bool value) { Change(parameter).Value = value; }
    void SetInteger(AnimatorId parameter, int value) { Change(parameter).Value = value; }
    void SetFloat(AnimatorId parameter, float value) { Change(parameter).Value = value; }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { Change(parameter) = {1, true}; }
    void ResetTrigger(AnimatorId parameter)
    {
        ++_parameterChanges;
        _parameters.erase(parameter.Hash);
    }
    bool GetBool(AnimatorId parameter) const { return ValueOf(parameter) != 0; }
    int GetInteger(AnimatorId parameter) const { return SaturatingCast<int>(ValueOf(parameter)); }
    float GetFloat(AnimatorId parameter) const { return static_cast<float>(ValueOf(parameter)); }

    /// Goes to a state without a transition; one that it is in already plays on. An unknown one is logged.
    void Play(AnimatorId state);
    /// Back to the first state, with no parameter set and every animated value as it was before its first update.
    void Rebind();
    AnimatorStateInfo GetCurrentStateInfo() const;

private:
    using Transition = AnimatorState::Transition;

    struct Parameter {
        double Value = 0;
        bool IsTrigger = false;
    };

    /// Where no way could be taken, and none waits for the end of a clip: until the parameters, the state or the ways
    /// change, none can be.
    struct Quiet {
        std::uint64_t ParameterChanges = 0;
        std::uint64_t WaysAdded = 0;
    };

    void OnDisable() override;
    void Animate(float seconds) override;

    Parameter& Change(AnimatorId parameter)
    {
        ++_parameterChanges;
        return _parameters[parameter.Hash];
    }

    const AnimatorState* FindState(AnimatorId state) const;
    double ValueOf(AnimatorId parameter) const;
    bool Holds(const Transition& transition) const;
    const Transition* ChooseTransition();
    void Take(const Transition& transition);
    void Enter(const AnimatorState& state);
    void Leave();
    void Reset();
    void RememberValues();

    std::deque<AnimatorState> _states;
    OrderedMap<int, Parameter> _parameters;
    const AnimatorState* _current = nullptr;
    const AnimatorState* _requested = nullptr;
    const Transition* _standingEntry = nullptr;
    std::uint64_t _parameterChanges = 0;
    std::optional<Quiet> _quiet;
    std::optional<std::vector<std::function<void()>>> _restoreValues;
};

} // namespace Engine
