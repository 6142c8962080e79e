#pragma once

#include "engine/math/Geometry.h"

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Zavrinto::Modules::CameraHelper {

/// Around the ObjectPreviewBounds below the object, or else around its meshes; without either, its position.
Engine::Bounds GetMergedBounds(const Engine::SceneObject& object);

/// Moves the camera, without turning it, to where the box fills its view; each iteration comes closer to that.
/// Returns the box.
Engine::Bounds MoveCameraToMatchBounds(Engine::Camera& camera, const Engine::Bounds& bounds, int iterations);
Engine::Bounds MoveCameraToMatchBounds(Engine::Camera& camera, const Engine::SceneObject& object, int iterations);

} // namespace Zavrinto::Modules::CameraHelper
