#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {

class Graphic;

/// Every raycast target under a screen point, front first, heeding masks, groups and disabled canvases.
/// It needs no drawing, and sees changes made earlier in the same frame.
std::vector<Handle<Graphic>> RaycastGraphics(Vector2 screenPoint);

} // namespace Engine
