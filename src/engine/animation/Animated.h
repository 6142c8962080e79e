#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include <functional>

namespace Engine {

class SceneObject;

/// One value of one object, for a tween or a clip to drive. They leave it alone once the object has died.
template <class T>
struct AnimatedValue {
    Lifetime Target;
    std::function<T()> Get;
    std::function<void(T)> Set;
};

/// Blends two values, also beyond them, and gives exactly `to` at 1.
template <class T>
T Interpolate(const T& from, const T& to, float progress)
{
    if (progress == 1)
        return to;
    if constexpr (std::same_as<T, bool>)
        return from;
    else if constexpr (std::integral<T>)
        return SaturatingCast<T>(std::nearbyint(LerpUnclamped<double>(from, to, progress)));
    else if constexpr (std::same_as<T, Quaternion>)
        return glm::slerp(from, to, progress);
    else
        return LerpUnclamped(from, to, progress);
}

/// The values that can be animated. Those of the UI are in UiAnimated.h.
namespace Animated {

/// Any pair of accessors: `Animated::Of(source, &AudioSource::Volume, &AudioSource::SetVolume)`.
template <class Target, class Getter, class Setter>
auto Of(Target& target, Getter get, Setter set)
{
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>;
    const Handle<Target> handle(&target);
    return AnimatedValue<T>{target.GetLifetime(), [handle, get]() -> T { return std::invoke(get, *handle); },
                            [handle, set](T value) { std::invoke(set, *handle, value); }};
}

/// One coordinate of a vector: 0 for x, 1 for y, 2 for z.
template <class Vector>
AnimatedValue<float> Coordinate(const AnimatedValue<Vector>& whole, int axis)
{
    const auto set = [whole, axis](float value) {
        Vector vector = whole.Get();
        vector[axis] = value;
        whole.Set(vector);
    };
    return {whole.Target, [whole, axis] { return whole.Get()[axis]; }, set};
}

AnimatedValue<bool> Active(SceneObject& object);
AnimatedValue<Vector3> Position(SceneObject& object);
AnimatedValue<Vector3> LocalPosition(SceneObject& object);
AnimatedValue<float> LocalX(SceneObject& object);
AnimatedValue<float> LocalY(SceneObject& object);
AnimatedValue<Quaternion> Rotation(SceneObject& object);
/// Local angles in degrees, so that a key can ask for whole turns.
AnimatedValue<Vector3> LocalAngles(SceneObject& object);
/// The local angle about z, counter-clockwise on screen; read between -180 and 180.
AnimatedValue<float> Angle(SceneObject& object);
AnimatedValue<Vector3> LocalScale(SceneObject& object);
/// The same on all three axes.
AnimatedValue<float> Scale(SceneObject& object);
AnimatedValue<float> ScaleX(SceneObject& object);
AnimatedValue<float> ScaleY(SceneObject& object);

} // namespace Animated

} // namespace Engine
