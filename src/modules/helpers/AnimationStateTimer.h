#pragma once

#include "engine/animation/AnimatorState.h"

#include <map>

namespace Zavrinto::Modules {

/// Sets a trigger at random intervals while its state runs.
class AnimationStateTimer final : public Engine::AnimatorStateBehaviour {
public:
    std::string triggerName;
    float minTime = 0;
    float maxTime = 0;

    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateUpdate(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;

private:
    void Schedule(const Engine::Animator& animator);

    std::map<int, double> _dueTimeByAnimator;
};

} // namespace Zavrinto::Modules
