#pragma once

#include "engine/math/Geometry.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {

namespace WebviewHelpers {

/// The element's place on the screen as native views count it: in pixels, from the top left corner.
Engine::Rect GetRectTransformRect(const Engine::RectTransform& element);

} // namespace WebviewHelpers

} // namespace Zavrinto::Core
