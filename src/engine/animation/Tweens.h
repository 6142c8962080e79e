#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Tween.h"

namespace Engine::Tweens {

/// The general form. `begin` runs when the delay is over, and returns what applies an eased progress.
Tween Start(Lifetime target, float duration, std::function<std::function<void(float)>()> begin);

/// From whatever the value is when the delay is over.
template <class T>
Tween To(AnimatedValue<T> value, std::type_identity_t<T> end, float duration)
{
    return Start(value.Target, duration, [value, end] {
        return [set = value.Set, start = value.Get(), end](float progress) { set(Interpolate(start, end, progress)); };
    });
}

/// Hands each step to a callback, whose owner is the target: `Tweens::Value(0.0f, 1.0f, 2, {this, &Bar::SetFill})`.
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<Callback<T>> apply)
{
    return Start(apply.OwnerLifetime(), duration,
                 [=] { return [=](float progress) { apply(Interpolate(from, to, progress)); }; });
}

Tween Move(SceneObject& object, Vector3 position, float duration);
Tween MoveX(SceneObject& object, float x, float duration);
Tween MoveY(SceneObject& object, float y, float duration);
Tween LocalMove(SceneObject& object, Vector3 position, float duration);
Tween LocalMoveX(SceneObject& object, float x, float duration);
Tween LocalMoveY(SceneObject& object, float y, float duration);
/// To these world angles, the shortest way round.
Tween Rotate(SceneObject& object, Vector3 degrees, float duration);
Tween Scale(SceneObject& object, Vector3 scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);
Tween ScaleY(SceneObject& object, float scale, float duration);

/// In arcs that rise `power` above the straight way. Linear unless given an ease.
Tween Jump(SceneObject& object, Vector3 position, float power, int jumps, float duration);
Tween LocalJump(SceneObject& object, Vector3 position, float power, int jumps, float duration);
/// Swings out by `punch` and dies down to the scale it began with. `vibrato` is in swings a second, and `elasticity`
/// is how far it swings to the other side, from 0 to 1.
Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Every tween and sequence whose target this is. A sequence's steps go only with their sequence.
void Kill(const Owner& target);
void Complete(const Owner& target);

} // namespace Engine::Tweens
