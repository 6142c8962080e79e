/*
 * Turns requests to move, rotate, scale, jump or punch an object into running timelines. Most
 * functions pick an AnimatedValue and hand it to To, while JumpTo and PunchScale supply step
 * functions of their own; both ways end in Start, which gives a ValueTimeline to the TweenRunner.
 * Kill and Complete find the tweens again by the lifetime of their target.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/Timeline.h"
#include "engine/animation/TweenRunner.h"
#include "engine/runtime/Runtime.h"

#include <numbers>

namespace Engine::Tweens {

namespace {

Tween JumpTo(const AnimatedValue<Vector3>& position, Vector3 end, float power, int jumps, float duration)
{
    // The position is read inside, so the jump begins where the object is once the delay is over.
    const auto begin = [=] {
        return [=, start = position.Get()](float progress) {
            // Each jump is a parabola that is 0 at both ends and 1 in the middle. With 2 jumps,
            // progress 0.25 gives arc 0.5 and the full power, and progress 0.5 is back on the
            // straight line.
            const float arc = Repeat(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)), 1);
            const float height = power * 4 * arc * (1 - arc);
            position.Set(Interpolate(start, end, progress) + Axis::Up * height);
        };
    };
    return Start(position.Target, duration, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Start(Lifetime target, float duration, std::function<std::function<void(float)>()> begin)
{
    return Global<TweenRunner>().Start(std::make_shared<ValueTimeline>(std::move(target), duration, std::move(begin)));
}

Tween Move(SceneObject& object, Vector3 position, float duration)
{
    return To(Animated::Position(object), position, duration);
}

Tween MoveX(SceneObject& object, float x, float duration)
{
    return To(Animated::Coordinate(Animated::Position(object), 0), x, duration);
}

Tween MoveY(SceneObject& object, float y, float duration)
{
    return To(Animated::Coordinate(Animated::Position(object), 1), y, duration);
}

Tween LocalMove(SceneObject& object, Vector3 position, float duration)
{
    return To(Animated::LocalPosition(object), position, duration);
}

Tween LocalMoveX(SceneObject& object, float x, float duration)
{
    return To(Animated::LocalX(object), x, duration);
}

Tween LocalMoveY(SceneObject& object, float y, float duration)
{
    return To(Animated::LocalY(object), y, duration);
}

Tween Rotate(SceneObject& object, Vector3 degrees, float duration)
{
    return To(Animated::Rotation(object), Euler(degrees), duration);
}

Tween Scale(SceneObject& object, Vector3 scale, float duration)
{
    return To(Animated::LocalScale(object), scale, duration);
}

Tween Scale(SceneObject& object, float scale, float duration)
{
    return Scale(object, Vector3(scale), duration);
}

Tween ScaleY(SceneObject& object, float scale, float duration)
{
    return To(Animated::ScaleY(object), scale, duration);
}

Tween Jump(SceneObject& object, Vector3 position, float power, int jumps, float duration)
{
    return JumpTo(Animated::Position(object), position, power, jumps, duration);
}

Tween LocalJump(SceneObject& object, Vector3 position, float power, int jumps, float duration)
{
    return JumpTo(Animated::LocalPosition(object), position, power, jumps, duration);
}

Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity)
{
    constexpr float MinSwings = 2;
    // A swing is half a sine wave, and a whole number of them lets the wave end at zero. Vibrato
    // 10 over 0.3 seconds gives 3 swings; over 0.1 seconds it gives 1, which is raised to 2.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * duration), MinSwings);
    const AnimatedValue<Vector3> scale = Animated::LocalScale(object);
    const auto begin = [=] {
        return [=, rest = scale.Get()](float progress) {
            // The last factor shrinks the swings to nothing at the end. Halfway through 3 swings
            // the sine is -1, so the scale is rest minus half the punch, times the elasticity.
            const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
            scale.Set(rest + punch * (swing < 0 ? swing * Clamp01(elasticity) : swing));
        };
    };
    return Start(scale.Target, duration, begin).SetEase(Ease::Linear);
}

void Kill(const Owner& target)
{
    // TryGlobal, because without a runner there is nothing to kill.
    const TweenRunner* runner = TryGlobal<TweenRunner>();
    if (!runner)
        return;
    for (const Tween& tween : runner->TweensOf(target))
        tween.Kill();
}

void Complete(const Owner& target)
{
    // TweensOf returns a list of its own, so a callback may start tweens during the loop; this
    // call does not complete those.
    for (const Tween& tween : Global<TweenRunner>().TweensOf(target))
        tween.Complete();
}

} // namespace Engine::Tweens
