/*
 * Keeps the running timelines and advances them by the frame's delta time in the Tweens phase.
 * Start only appends, so of two tweens on one value the newer one writes last. Timelines nested in
 * a sequence are skipped here and then dropped from the list.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/animation/Timeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

TweenRunner::TweenRunner()
{
    Runtime::Current().On(FramePhase::Tweens).Add(this, &TweenRunner::Step);
}

Tween TweenRunner::Start(std::shared_ptr<Timeline> timeline)
{
    _timelines.push_back(timeline);
    return Tween(std::move(timeline));
}

std::vector<Tween> TweenRunner::TweensOf(const Owner& target) const
{
    std::vector<Tween> tweens;
    for (const auto& timeline : _timelines) {
        if (!timeline->IsNested && timeline->Target() == target.GetLifetime())
            tweens.emplace_back(timeline);
    }
    return tweens;
}

void TweenRunner::Step()
{
    const float deltaTime = Time::DeltaTime();
    // What a callback starts lies beyond this count, and waits for the next frame.
    const std::size_t count = _timelines.size();
    // The loop goes by index because a callback may start a tween, and push_back can move the
    // vector's storage. Nothing is erased until the loop is over.
    for (std::size_t index = 0; index < count; ++index) {
        Timeline& timeline = *_timelines[index];
        if (!timeline.IsNested)
            timeline.AdvanceTo(timeline.Elapsed() + deltaTime);
    }
    std::erase_if(_timelines, [](const auto& timeline) { return timeline->IsNested || !timeline->IsActive(); });
}

} // namespace Engine
