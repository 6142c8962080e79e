/*
 * Converts between world, viewport and screen space, and lists enabled cameras with the
 * RenderPipeline. HalfExtents is the common base of the projection matrix, the point conversions
 * and the rays, which keeps picking consistent with what is drawn. The screen variants only
 * rescale viewport coordinates by PixelSize.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera* Camera::Main()
{
    const auto& cameras = RenderPipeline::Instance().Cameras;
    // Cameras are appended as they are enabled, so among several marked ones the earliest enabled
    // wins.
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

Vector2 Camera::PixelSize() const
{
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfExtents(float distance) const
{
    // An orthographic view is equally large at every distance. With a 60 degree field of view,
    // half the height at distance 10 is about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4x4 Camera::ViewMatrix() const
{
    // The inverse of the object's pose without its scale: the translation applies first, then the
    // conjugate, which undoes a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    // A perspective frustum is given by its extents on the near plane, hence that distance.
    const Vector2 half = HalfExtents(nearClipPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Frustum Camera::GetFrustum() const
{
    return Frustum::FromMatrix(ProjectionMatrix() * ViewMatrix());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const Vector2 half = HalfExtents(local.z);
    // In perspective the extents shrink to zero at the camera's own plane, where the division
    // below would fail; such points get the viewport's centre.
    if (half.y == 0)
        return {0.5f, 0.5f, local.z};
    return {Vector2(local) / half / 2.0f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, scaled by the extents at that depth.
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfExtents(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const
{
    // Orthographic rays are parallel and differ only in origin; perspective ones fan out through
    // the point at distance 1.
    const Vector3 heading = orthographic ? Axis::Forward : Vector3((viewport * 2.0f - 1.0f) * HalfExtents(1), 1);
    return {ViewportToWorldPoint({viewport, nearClipPlane}), Object().Rotation() * glm::normalize(heading)};
}

void Camera::Render()
{
    RenderPipeline::Instance().DrawCamera(*this);
}

void Camera::OnEnable()
{
    RenderPipeline::Instance().Cameras.push_back(this);
}

void Camera::OnDisable()
{
    // Does nothing when there is no pipeline left to be removed from.
    if (auto* pipeline = TryGlobal<RenderPipeline>())
        std::erase(pipeline->Cameras, this);
}

} // namespace Engine
