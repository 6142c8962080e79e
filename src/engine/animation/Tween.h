#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"

#include <memory>

namespace Engine {

class SequenceTimeline;
class Timeline;

/// Refers to a running animation of values; make one with the functions of Tweens.h. Dropping it stops nothing, and
/// every call on an empty or ended one is ignored.
///
/// A tween first moves in the next Tweens phase, even with a duration of 0. It runs on while its target is inactive,
/// and ends without callbacks when its target dies. Its callbacks may start, kill and complete any tween.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays, each time from its start values; or Endless.
    Tween SetLoops(int loops) const;
    /// These replace the earlier callback.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// False once it has completed or was killed.
    bool IsActive() const;
    /// With its loops but without its delay; of one loop when it is endless.
    float Duration() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks before it returns.
    void Complete() const;

private:
    friend class Sequence;

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens, pauses and calls on one timeline. Fill it in the frame that made it, and set each tween up before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new, running sequence that ends with `target` at the latest.
    explicit Sequence(const Owner& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback<> callback) const;

private:
    SequenceTimeline& Steps() const;
};

} // namespace Engine
