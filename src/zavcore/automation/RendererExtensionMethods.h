#pragma once

namespace Engine {
class Camera;
class RectTransform;
class Renderer;
class SceneObject;
} // namespace Engine

namespace Zavrinto::Core {

/// Tells the test-automation tool what is on screen.
namespace RendererExtensionMethods {

/// How many of the four corners lie in the camera's pixel rectangle. World units count as pixels, as they are under an
/// overlay canvas.
int GetNumberVisibleVertices(const Engine::RectTransform& element, const Engine::Camera& camera);
/// With `partial` two corners are enough.
bool IsVisible(const Engine::RectTransform& element, const Engine::Camera& camera, bool partial);
/// By the bounding box of `renderer`, or else of the object's own. False when there is neither.
bool IsVisible(const Engine::SceneObject& object, const Engine::Camera& camera,
               const Engine::Renderer* renderer = nullptr);

} // namespace RendererExtensionMethods

} // namespace Zavrinto::Core
