/*
 * Holds two lists of parameter assignments and applies one on entering the state and the other on
 * leaving it, both through the same static helper.
 */
#pragma once

#include "engine/animation/AnimatorState.h"
#include "modules/helpers/AnimatorParameterName.h"

namespace Zavrinto::Modules {

/// Sets parameters when its state is entered and left.
class AnimatorParameterSetter final : public Engine::AnimatorStateBehaviour {
public:
    struct ParameterAssignment {
        std::optional<AnimatorParameterName> Parameter;
        // Only the value matching the parameter's type is used; the other two are ignored, and a
        // trigger ignores all three.
        bool BoolValue = false;
        int IntValue = 0;
        float FloatValue = 0;
    };

    std::vector<ParameterAssignment> onStateEnter;
    std::vector<ParameterAssignment> onStateExit;

    void OnStateEnter(Engine::Animator& animator) override { Apply(animator, onStateEnter); }
    void OnStateExit(Engine::Animator& animator) override { Apply(animator, onStateExit); }

private:
    static void Apply(Engine::Animator& animator, const std::vector<ParameterAssignment>& assignments);
};

} // namespace Zavrinto::Modules
