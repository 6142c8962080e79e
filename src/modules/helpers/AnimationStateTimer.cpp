/*
 * Keeps one due time per animator, drawn on entry and again after each firing, and drops it on
 * exit.
 */
#include "modules/helpers/AnimationStateTimer.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Zavrinto::Modules {

using namespace Engine;

void AnimationStateTimer::OnStateEnter(Animator& animator)
{
    Schedule(animator);
}

void AnimationStateTimer::OnStateUpdate(Animator& animator)
{
    // An animator without an entry gets 0 here and so counts as due once game time is past 0.
    if (_dueTimeByAnimator[animator.InstanceId()] >= Time::GameTime())
        return;
    Schedule(animator);
    animator.SetTrigger(triggerName);
}

void AnimationStateTimer::OnStateExit(Animator& animator)
{
    _dueTimeByAnimator.erase(animator.InstanceId());
}

void AnimationStateTimer::Schedule(const Animator& animator)
{
    // Counts from now rather than from the old due time, so a late frame is not made up for by a
    // shorter wait.
    _dueTimeByAnimator[animator.InstanceId()] = Time::GameTime() + Random::Shared().Range(minTime, maxTime);
}

} // namespace Zavrinto::Modules
