/*
 * Writes a random value to one animator parameter on the state events chosen by flags. Entry and
 * update share one cooldown per animator, while exit clears it and writes at once.
 */
#include "modules/helpers/AnimatorParameterRandomizer.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Zavrinto::Modules {

using namespace Engine;

void AnimatorParameterRandomizer::OnStateEnter(Animator& animator)
{
    if (event & OnEnter)
        RandomizeAfterCooldown(animator);
}

void AnimatorParameterRandomizer::OnStateUpdate(Animator& animator)
{
    if (event & OnUpdate)
        RandomizeAfterCooldown(animator);
}

void AnimatorParameterRandomizer::OnStateExit(Animator& animator)
{
    // Forgetting the time lets the next entry randomize without waiting.
    _lastTimeByAnimator.erase(animator.InstanceId());
    if (event & OnExit)
        Randomize(animator);
}

void AnimatorParameterRandomizer::RandomizeAfterCooldown(Animator& animator)
{
    const auto last = _lastTimeByAnimator.find(animator.InstanceId());
    // With a cooldown of 2 and a last change at 10, calls are refused before 12 and pass at
    // exactly 12.
    if (last != _lastTimeByAnimator.end() && last->second + triggerCooldown > Time::GameTime())
        return;
    // Recorded before the draw, so a trigger that fails its chance test still starts the cooldown.
    _lastTimeByAnimator[animator.InstanceId()] = Time::GameTime();
    Randomize(animator);
}

void AnimatorParameterRandomizer::Randomize(Animator& animator) const
{
    Random& random = Random::Shared();
    switch (parameterType) {
    case ParamType::Float: animator.SetFloat(parameterName, random.Range(randomMin, randomMax)); break;
    case ParamType::Bool: animator.SetBool(parameterName, PassesChanceTest(animator)); break;
    case ParamType::Integer:
        // A range of 1 to 4 gives 1, 2 or 3.
        animator.SetInteger(parameterName,
                            random.Range(SaturatingCast<int>(randomMin), SaturatingCast<int>(randomMax)));
        break;
    case ParamType::Trigger:
        // A failed test leaves the trigger as it was, whereas a bool is written as false.
        if (PassesChanceTest(animator))
            animator.SetTrigger(parameterName);
        break;
    }
}

bool AnimatorParameterRandomizer::PassesChanceTest(const Animator& animator) const
{
    const float chance = useChanceFromFloatParam.empty() ? boolTrueChance : animator.GetFloat(useChanceFromFloatParam);
    // The strict comparison keeps a chance of 0 from passing even when the draw is 0.
    return Random::Shared().Value() < chance;
}

} // namespace Zavrinto::Modules
