#pragma once

#include "engine/animation/AnimatorState.h"

#include <map>

namespace Zavrinto::Modules {

/// Gives a parameter a random value when its state is entered, runs or is left.
class AnimatorParameterRandomizer final : public Engine::AnimatorStateBehaviour {
public:
    enum TriggerEvent { OnEnter = 1, OnExit = 2, OnUpdate = 4 };
    enum class ParamType { Float = 0, Bool = 1, Integer = 2, Trigger = 3 };

    /// Any TriggerEvent flags.
    int event = 0;
    ParamType parameterType = ParamType::Float;
    std::string parameterName;
    /// An integer stays below the maximum.
    float randomMin = 0;
    float randomMax = 0;
    /// For a bool or a trigger, from 0 to 1.
    float boolTrueChance = 0;
    /// When set, the float parameter that holds the chance instead.
    std::string useChanceFromFloatParam;
    /// The least seconds between two changes; leaving the state ignores it.
    float triggerCooldown = 0;

    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateUpdate(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;

private:
    void RandomizeAfterCooldown(Engine::Animator& animator);
    void Randomize(Engine::Animator& animator) const;
    bool PassesChanceTest(const Engine::Animator& animator) const;

    std::map<int, double> _lastTimeByAnimator;
};

} // namespace Zavrinto::Modules
