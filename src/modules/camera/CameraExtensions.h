#pragma once

#include "engine/math/Geometry.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

/// Places overlays: the results are local positions, counted from the pivot, in a UI rectangle that fills the screen.
namespace Zavrinto::Modules::CameraExtensions {

Engine::Vector2 FromWorldToCanvasPoint(const Engine::Camera& camera, Engine::Vector3 worldPoint,
                                       const Engine::RectTransform& canvasReference);
Engine::Vector2 FromScreenToCanvasPoint(const Engine::Camera& camera, Engine::Vector2 screenPoint,
                                        const Engine::RectTransform& canvasReference);

} // namespace Zavrinto::Modules::CameraExtensions
