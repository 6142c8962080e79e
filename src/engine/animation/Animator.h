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

    void SetBool(AnimatorId parameter, bool value) { _parameters[parameter.Hash].Value = value; }
    void SetInteger(AnimatorId parameter, int value) { _parameters[parameter.Hash].Value = value; }
    void SetFloat(AnimatorId parameter, float value) { _parameters[parameter.Hash].Value = value; }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { _parameters[parameter.Hash] = {1, true}; }
    void ResetTrigger(AnimatorId parameter) { _parameters.erase(parameter.Hash); }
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

    void OnDisable() override;
    void Animate(float seconds) override;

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
    std::optional<std::vector<std::function<void()>>> _restoreValues;
};

} // namespace Engine
