/*
 * Places a chest, switches its effects and moves its animator between states, with a callback some
 * time after each change. The state last asked for is remembered, so a repeated request is
 * dropped, and one pending call at most is kept in _delayedCall.
 */
#include "game/features/chest/view/RewardChestAnimatorView.h"

#include "engine/animation/Animator.h"

namespace Zavrinto::Game {

using namespace Engine;

void RewardChestAnimatorView::SetData(Vector3 localPosition, Vector3 localScale)
{
    SetArriveAtTargetEffectActive(false);
    // Must follow the line above: with both effects present, that one switches
    // deactivateWhenOpenEffect off and this one switches it on again, so a fresh chest starts with
    // it visible.
    SetOpenEffectActive(false);
    Object().SetLocalPosition(localPosition);
    Object().SetLocalScale(localScale);
    _currentAnimationState = RewardChestAnimationState::Idle;
}

void RewardChestAnimatorView::Show()
{
    chestAnimator->SetEnabled(true);
    chestAnimator->Rebind();
    Object().SetActive(true);
}

void RewardChestAnimatorView::SetArriveAtTargetEffectActive(bool active)
{
    if (!arriveAtTargetEffect)
        return;
    arriveAtTargetEffect->SetActive(active);
    deactivateWhenOpenEffect->SetActive(active);
}

void RewardChestAnimatorView::SetOpenEffectActive(bool active)
{
    if (!openEffect)
        return;
    openEffect->SetActive(active);
    deactivateWhenOpenEffect->SetActive(!active);
}

void RewardChestAnimatorView::SetJumpAnimationTrigger()
{
    chestAnimator->SetTrigger("Jump");
}

void RewardChestAnimatorView::SetStateAnimationChange(RewardChestAnimationState state, Callback<> callback, float delay)
{
    if (state == _currentAnimationState)
        return;
    ClearDelayedCall();
    _currentAnimationState = state;
    // The enum counts up from 0, so the animator receives 0 for Idle, 1 for Shake and 2 for Open.
    chestAnimator->SetInteger("State", static_cast<int>(state));
    const float seconds = delay > 0 ? delay : chestAnimator->GetCurrentStateInfo().Length;
    _delayedCall = _clock->DelaySingleCall({this, [this, callback] { DelayedCallAction(callback); }},
                                           TimeSpan::FromSeconds(seconds));
}

void RewardChestAnimatorView::ClearDelayedCall()
{
    _clock->RemoveDelayedCall(std::exchange(_delayedCall, nullptr));
}

void RewardChestAnimatorView::DelayedCallAction(const Callback<>& callback)
{
    // Cleared before the callback runs, so that a callback which starts another state change keeps
    // the call it has just scheduled.
    ClearDelayedCall();
    callback();
}

} // namespace Zavrinto::Game
