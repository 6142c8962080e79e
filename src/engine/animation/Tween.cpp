/*
 * Lets callers configure and control a shared Timeline through light handles, and build sequences
 * out of such handles. The setters skip an empty handle and return a copy that shares the
 * timeline, so calls chain. A Sequence is a handle to a SequenceTimeline: its constructor starts
 * that on the TweenRunner, and the Append, Join and Insert calls then place steps on it.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"
#include "engine/animation/TweenRunner.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Tween Tween::SetEase(Ease ease) const
{
    if (_timeline)
        _timeline->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (_timeline)
        _timeline->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops) const
{
    // Every negative count means endless and 0 still plays once: -3 is stored as Endless, 0 as 1
    // and 4 as 4.
    if (_timeline)
        _timeline->Loops = loops < 0 ? Endless : std::max(loops, 1);
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const
{
    if (_timeline)
        _timeline->Updated = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const
{
    if (_timeline)
        _timeline->Completed = std::move(callback);
    return *this;
}

bool Tween::IsActive() const
{
    return _timeline && _timeline->IsActive();
}

float Tween::Duration() const
{
    return _timeline ? _timeline->Duration() : 0;
}

void Tween::Kill() const
{
    if (_timeline)
        _timeline->Kill();
}

void Tween::Complete() const
{
    // A copy, because a callback may assign to this handle.
    if (const auto timeline = _timeline)
        timeline->Complete();
}

Sequence::Sequence(const Owner& target)
    : Tween(Global<TweenRunner>().Start(std::make_shared<SequenceTimeline>(target.GetLifetime())))
{}

Sequence Sequence::Append(const Tween& tween) const
{
    return Insert(Steps().AppendSpace(0), tween);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    Steps().AppendSpace(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const
{
    return InsertCallback(Steps().AppendSpace(0), std::move(callback));
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Insert(Steps().LastAppendTime(), tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (tween._timeline)
        Steps().Insert(time, tween._timeline);
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const
{
    // A callback step is a SequenceTimeline without steps of its own, which completes into the
    // callback. The lifetime is read first, because the next line moves the callback away.
    const auto instant = std::make_shared<SequenceTimeline>(callback.OwnerLifetime());
    instant->Completed = std::move(callback);
    Steps().Insert(time, instant);
    return *this;
}

SequenceTimeline& Sequence::Steps() const
{
    // The cast holds because a Sequence is either empty or built around a SequenceTimeline by its
    // constructor.
    return static_cast<SequenceTimeline&>(Require(_timeline, "The sequence"));
}

} // namespace Engine
