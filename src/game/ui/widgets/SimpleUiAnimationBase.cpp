/*
 * Keeps the time of a tree of animations and tells each node which pose to take. Play measures the
 * whole tree, puts it in its start pose and starts its nodes; after that each node advances itself
 * in Update, with its own delay but the shared length of the tree. A backwardsAnimation is the
 * exception: its owner advances it and finishes when it does.
 */
#include "game/ui/widgets/SimpleUiAnimationBase.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Game {

using namespace Engine;

void SimpleUiAnimationBase::Play(bool backwards)
{
    _advancedByOwner = false;
    CalcDurationAndDelay();
    StopAllAnimations(true, true, false);
    StartPlayRecursive(backwards, repeat, true);
}

void SimpleUiAnimationBase::Stop(bool reset, bool instantFinish)
{
    // Slaves are stopped too only if this node was last started as the master.
    StopAllAnimations(_isMaster, reset, instantFinish);
}

void SimpleUiAnimationBase::Rewind(bool toEnd)
{
    Stop();
    PoseTree(toEnd ? 1 : 0);
}

void SimpleUiAnimationBase::Show()
{
    _hideAfterPlay = false;
    Target().Object().SetActive(true);
    Play();
}

void SimpleUiAnimationBase::Hide()
{
    _hideAfterPlay = true;
    Play(true);
}

float SimpleUiAnimationBase::GetTotalDuration()
{
    // A length of 0 counts as not yet measured. Once measured, changes to delays or durations show
    // only after the next Play.
    if (_treeLength.Forwards == 0)
        CalcDurationAndDelay();
    return _treeLength.Forwards;
}

RectTransform& SimpleUiAnimationBase::Target()
{
    if (!target)
        target = &RectTransform::Of(Object());
    return *target;
}

void SimpleUiAnimationBase::Update()
{
    if (!_advancedByOwner)
        Advance(Time::DeltaTime());
}

void SimpleUiAnimationBase::OnEnable()
{
    if (_isSlave)
        return;
    if (setOnStart)
        Rewind();
    if (autoStart)
        Play();
}

void SimpleUiAnimationBase::OnDisable()
{
    if (!_isSlave)
        Stop(autoStart);
}

void SimpleUiAnimationBase::PlayForView(bool backwards, Callback<> onComplete)
{
    if (!supportCoreViews)
        return onComplete();
    onAnimationFinishedOnce = std::move(onComplete);
    Play(backwards);
}

void SimpleUiAnimationBase::CalcDurationAndDelay()
{
    TreeLength length;
    Measure(0, length);
    Schedule(0, length);
}

void SimpleUiAnimationBase::Measure(float parentDelay, TreeLength& length) const
{
    TreeLength standIn{.Forwards = duration};
    if (backwardsAnimation) {
        standIn = {};
        backwardsAnimation->Measure(0, standIn);
    }

    const float start = parentDelay + delay;
    length.Forwards = std::max(length.Forwards, start + duration);
    length.Backwards = std::max(length.Backwards, start + standIn.Forwards);
    for (const auto& slave : slaveAnimations)
        slave->Measure(start, length);
}

// Mirrors the delays: a master of 1 s with a slave of 1 s delayed by 0.5 s makes a tree of 1.5 s.
// Backwards, the slave starts at 1.5 - 0.5 - 1 = 0 and the master at 1.5 - 0 - 1 = 0.5.
void SimpleUiAnimationBase::Schedule(float parentDelay, TreeLength length)
{
    _treeLength = length;
    _forwardsDelay = parentDelay + delay;
    _backwardsDelay = length.Backwards - _forwardsDelay - duration;
    for (const auto& slave : slaveAnimations)
        slave->Schedule(_forwardsDelay, length);
}

void SimpleUiAnimationBase::StartPlayRecursive(bool backwards, bool repeats, bool master)
{
    _isMaster = master;
    _isSlave = !master;
    // The master's setting overwrites that of its slaves, so that the tree loops as one.
    repeat = repeats;
    _backwards = backwards;
    InitOnce();
    _running = true;
    _currentTime = 0;
    _onStartAnimateCalled = false;

    if (backwards && backwardsAnimation) {
        backwardsAnimation->Play();
        // Must follow Play, which clears the flag.
        backwardsAnimation->_advancedByOwner = true;
        return;
    }
    OnAnimate(backwards ? 1 : 0);
    for (const auto& slave : slaveAnimations)
        slave->StartPlayRecursive(backwards, repeats, false);
}

void SimpleUiAnimationBase::StopAllAnimations(bool recursive, bool reset, bool instantFinish)
{
    InitOnce();
    if (backwardsAnimation)
        backwardsAnimation->StopAllAnimations(recursive, reset, instantFinish);
    else if (reset || instantFinish)
        OnAnimate(reset ? 0 : 1);
    _running = false;

    if (!recursive)
        return;
    for (const auto& slave : slaveAnimations) {
        if (slave)
            slave->StopAllAnimations(true, reset, instantFinish);
    }
}

void SimpleUiAnimationBase::PoseTree(float normalizedTime)
{
    // A slave that is posed before it has ever played must still measure from where it was authored.
    InitOnce();
    OnAnimate(normalizedTime);
    for (const auto& slave : slaveAnimations)
        slave->PoseTree(normalizedTime);
}

void SimpleUiAnimationBase::InitOnce()
{
    if (!std::exchange(_initAnimateDone, true))
        OnInitAnimate();
}

void SimpleUiAnimationBase::Advance(float seconds)
{
    if (!_running)
        return;
    if (_backwards && backwardsAnimation) {
        backwardsAnimation->Advance(seconds);
        if (!backwardsAnimation->_running)
            Finish();
        return;
    }

    _currentTime += seconds;
    const float sinceDelay = _currentTime - (_backwards ? _backwardsDelay : _forwardsDelay);
    if (sinceDelay < 0)
        return;
    if (!std::exchange(_onStartAnimateCalled, true) && AnimationValid())
        OnStartAnimate();
    // Finishes before the division by duration below, even when repeat is set.
    if (duration <= 0)
        return Finish();

    const float progress = sinceDelay / duration;
    if (AnimationValid())
        OnAnimate(Clamp01(_backwards ? 1 - progress : progress));

    // A node that is done early holds its last pose until the whole tree is over.
    const float end = _backwards ? _treeLength.Backwards : _treeLength.Forwards;
    if (_currentTime < end)
        return;
    if (!repeat)
        return Finish();
    // The overshoot is kept, so loops do not drift: 1.52 s in a tree of 1.5 s goes on at 0.02 s.
    // The start pose is set now because a delayed node gets no other until its delay is over.
    _currentTime = std::fmod(_currentTime, end);
    OnAnimate(_backwards ? 1 : 0);
    _onStartAnimateCalled = false;
}

void SimpleUiAnimationBase::Finish()
{
    // The copy lets a handler replace onAnimationFinished while it runs; Playing() is still true
    // then.
    const Callback<> onFinished = onAnimationFinished;
    onFinished();
    if (_hideAfterPlay)
        Target().Object().SetActive(false);
    _onStartAnimateCalled = false;
    _running = false;
    // Emptied before the call and called last, so its handler may start a new play or set a new
    // callback without either being undone here.
    std::exchange(onAnimationFinishedOnce, nullptr)();
}

} // namespace Zavrinto::Game
