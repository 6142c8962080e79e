#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include <cstdint>

namespace Engine {

class SceneObject;

/// What the event system knows of one pointer, from its press to its release. Positions are screen pixels.
struct PointerEventData {
    std::int64_t PointerId = 0;
    Vector2 Position{0, 0};
    /// The movement since the last frame.
    Vector2 Delta{0, 0};
    Vector2 PressPosition{0, 0};
    /// Wheel steps, positive forward.
    float ScrollDelta = 0;
    /// The frontmost UI object under the pointer, if any.
    Handle<SceneObject> CurrentRaycast;
    /// The objects that took the press and that take its drag.
    Handle<SceneObject> PointerPress;
    Handle<SceneObject> PointerDrag;
    /// From the press until its release, or until another object drags it away.
    bool EligibleForClick = false;
    bool Dragging = false;
    /// Cleared in OnInitializePotentialDrag by whoever wants the drag from the first pixel.
    bool UseDragThreshold = true;
};

} // namespace Engine
