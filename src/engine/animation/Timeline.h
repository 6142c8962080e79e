#pragma once

#include "engine/animation/Tween.h"

#include <vector>

namespace Engine {

/// What a Tween refers to: a delay, then a cycle that is played one or more times. The TweenRunner steps it, or else
/// the sequence that it is nested in. Whoever calls into it must hold it for the length of the call.
class Timeline {
public:
    Timeline(Lifetime target, Ease easing) : Easing(easing), _target(std::move(target)) {}
    virtual ~Timeline() = default;

    const Lifetime& Target() const { return _target; }
    bool IsActive() const { return !_killed && !_finished && _target.IsAlive(); }
    float Duration() const { return CycleLength() * static_cast<float>(std::max(Loops, 1)); }
    double Elapsed() const { return _elapsed; }

    /// `time` counts from the start of the delay. What a setter or a callback throws is logged, and kills it.
    void AdvanceTo(double time);
    void Complete();
    void Kill() { _killed = true; }
    /// Back to its start values, ready to play again.
    void Restart();

    Ease Easing;
    float Delay = 0;
    int Loops = 1;
    bool IsNested = false;
    Callback<> Updated;
    Callback<> Completed;

protected:
    virtual float CycleLength() const = 0;
    /// `progress` is eased: exactly 1 at the end of a cycle.
    virtual void Pose(float progress) = 0;
    virtual void Rewind() = 0;

private:
    void Play(double time);

    Lifetime _target;
    double _elapsed = 0;
    int _cycle = 0;
    bool _finished = false;
    bool _killed = false;
};

/// Drives values.
class ValueTimeline final : public Timeline {
public:
    using PoseFunction = std::function<void(float progress)>;

    /// `begin` runs once, when the delay is over: it reads the start values and returns what applies a progress.
    ValueTimeline(Lifetime target, float duration, std::function<PoseFunction()> begin);

private:
    float CycleLength() const override { return _duration; }
    void Pose(float progress) override;
    void Rewind() override;

    float _duration;
    std::function<PoseFunction()> _begin;
    PoseFunction _pose;
};

/// Drives other timelines, in the order of their start times.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Lifetime target) : Timeline(std::move(target), Ease::Linear) {}

    /// Lengthens it, and returns where it ended before.
    float AppendSpace(float seconds);
    float LastAppendTime() const { return _lastAppendTime; }
    void Insert(float time, std::shared_ptr<Timeline> child);

private:
    struct Step {
        float Start;
        std::shared_ptr<Timeline> Child;
    };

    float CycleLength() const override { return _length; }
    void Pose(float progress) override;
    void Rewind() override;

    std::vector<Step> _steps;
    float _length = 0;
    float _lastAppendTime = 0;
};

} // namespace Engine
