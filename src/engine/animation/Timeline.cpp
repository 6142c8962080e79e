/*
 * Turns a time into a pose of a cycle, and calls back as it goes. AdvanceTo takes off the delay,
 * Play finds the cycle and its eased progress, and Pose applies that to values or passes the time
 * on to nested timelines.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Log.h"
#include "engine/math/Numbers.h"

namespace Engine {

namespace {

constexpr double TheEnd = std::numeric_limits<double>::infinity();

} // namespace

void Timeline::AdvanceTo(double time)
{
    _elapsed = time;
    if (IsActive() && time >= Delay && !RunGuarded([&] { Play(time - Delay); }))
        Kill();
}

void Timeline::Complete()
{
    AdvanceTo(TheEnd);
}

void Timeline::Restart()
{
    if (_killed || !_target.IsAlive())
        return;
    _finished = false;
    _cycle = 0;
    Rewind();
}

void Timeline::Play(double time)
{
    const float length = CycleLength();
    const bool isEndless = Loops == Tween::Endless && length > 0;
    const bool ends = isEndless ? time == TheEnd : time >= Duration();
    // With 3 loops of length 2, time 5 is cycle 2 at progress 0.5. A length of 0 always ends, so
    // it never divides.
    const int cycle = ends ? Loops - 1 : FloorToInt(time / length);

    if (cycle > _cycle) {
        // The old cycle gets its end pose before the rewind, and a setter or callback in it may
        // kill the timeline.
        Pose(1);
        if (!IsActive())
            return;
        Rewind();
        _cycle = cycle;
    }
    Pose(ends ? 1 : EvaluateEase(Easing, static_cast<float>(time / length - cycle)));
    if (IsActive() && Updated) {
        const Callback<> updated = Updated;
        updated();
    }
    if (!ends || !IsActive())
        return;

    // Set before the callback, so that a Restart made in it is not undone.
    _finished = true;
    const Callback<> completed = Completed;
    completed();
}

ValueTimeline::ValueTimeline(Lifetime target, float duration, std::function<PoseFunction()> begin)
    : Timeline(std::move(target), DefaultEase), _duration(duration > 0 ? duration : 0), _begin(std::move(begin))
{}

void ValueTimeline::Pose(float progress)
{
    // Made at the first pose and kept, so repeated cycles start from the same values.
    if (!_pose)
        _pose = _begin();
    _pose(progress);
}

void ValueTimeline::Rewind()
{
    if (_pose)
        _pose(0);
}

float SequenceTimeline::AppendSpace(float seconds)
{
    // Appending 0.5 to a length of 1.5 returns 1.5 and leaves 2.
    _lastAppendTime = _length;
    _length += std::max(seconds, 0.0f);
    return _lastAppendTime;
}

void SequenceTimeline::Insert(float time, std::shared_ptr<Timeline> child)
{
    child->IsNested = true;
    _length = std::max(_length, time + child->Delay + child->Duration());
    _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::Start), {time, std::move(child)});
}

void SequenceTimeline::Pose(float progress)
{
    // Rounding must not leave the last step a hair short of its end.
    const double time = progress == 1 ? TheEnd : progress * _length;
    for (std::size_t index = 0; index < _steps.size() && IsActive(); ++index) {
        // A callback may insert steps and so move the vector's contents; the copy also keeps the
        // child alive during its call.
        const Step step = _steps[index];
        step.Child->AdvanceTo(time - step.Start);
    }
}

void SequenceTimeline::Rewind()
{
    // Backwards, so that of several steps on one value the earliest has the last word.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step)
        step->Child->Restart();
}

} // namespace Engine
