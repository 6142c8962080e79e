/*
 * Builds the animated values of scene objects by pairing a getter with a setter through Of. The
 * single-axis ones wrap the whole vector: each write reads it, changes one coordinate and stores
 * it again, so tracks on different axes of one object can run side by side.
 */
#include "engine/animation/Animated.h"

#include "engine/scene/SceneObject.h"

namespace Engine::Animated {

AnimatedValue<bool> Active(SceneObject& object)
{
    return Of(object, &SceneObject::IsActiveSelf, &SceneObject::SetActive);
}

AnimatedValue<Vector3> Position(SceneObject& object)
{
    return Of(object, &SceneObject::Position, &SceneObject::SetPosition);
}

AnimatedValue<Vector3> LocalPosition(SceneObject& object)
{
    return Of(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

AnimatedValue<float> LocalX(SceneObject& object)
{
    return Coordinate(LocalPosition(object), 0);
}

AnimatedValue<float> LocalY(SceneObject& object)
{
    return Coordinate(LocalPosition(object), 1);
}

AnimatedValue<Quaternion> Rotation(SceneObject& object)
{
    return Of(object, &SceneObject::Rotation, &SceneObject::SetRotation);
}

// A key may ask for 720 degrees, but reading goes through the quaternion, which does not remember
// whole turns.
AnimatedValue<Vector3> LocalAngles(SceneObject& object)
{
    const auto get = [](SceneObject& target) { return EulerAngles(target.LocalRotation()); };
    const auto set = [](SceneObject& target, Vector3 angles) { target.SetLocalRotation(Euler(angles)); };
    return Of(object, get, set);
}

AnimatedValue<float> Angle(SceneObject& object)
{
    // Folds the angle around zero, so 350 is read as -10 and a tween back to 0 takes the short
    // way.
    const auto get = [](SceneObject& target) { return std::remainder(EulerAngles(target.LocalRotation()).z, 360.0f); };
    // Writing resets the angles about x and y to 0.
    const auto set = [](SceneObject& target, float angle) { target.SetLocalRotation(Euler(0, 0, angle)); };
    return Of(object, get, set);
}

AnimatedValue<Vector3> LocalScale(SceneObject& object)
{
    return Of(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

AnimatedValue<float> Scale(SceneObject& object)
{
    // Only x is read, while writing sets all axes: a scale of (2, 1, 1) reads as 2 and becomes
    // uniform with the first write.
    const auto get = [](SceneObject& target) { return target.LocalScale().x; };
    const auto set = [](SceneObject& target, float scale) { target.SetLocalScale(Vector3(scale)); };
    return Of(object, get, set);
}

AnimatedValue<float> ScaleX(SceneObject& object)
{
    return Coordinate(LocalScale(object), 0);
}

AnimatedValue<float> ScaleY(SceneObject& object)
{
    return Coordinate(LocalScale(object), 1);
}

} // namespace Engine::Animated
