#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Geometry.h"

namespace Engine {
class RectTransform;
class SceneObject;
class ScrollView;
} // namespace Engine

namespace Zavrinto::Game::ScrollRectExtensions {

enum class ScrollRectAxis { Horizontal, Vertical };

/// Scrolls until `target` is in the middle of the viewport, or the list is at its end.
Engine::Tween ScrollToCenter(Engine::ScrollView& scrollRect, const Engine::RectTransform& target, float duration,
                             ScrollRectAxis axis);
/// The box around `source` in the space of `target`; empty without a source.
Engine::Bounds TransformBoundsTo(const Engine::RectTransform* source, const Engine::SceneObject& target);
/// As a share of how far the list can scroll; 0 for one that can't.
float NormalizeScrollDistance(const Engine::ScrollView& scrollRect, ScrollRectAxis axis, float distance);

} // namespace Zavrinto::Game::ScrollRectExtensions
