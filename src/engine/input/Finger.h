#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <span>

namespace Engine {

class Camera;

/// One finger on the screen, or the pressed mouse, as of this frame. Positions are pixels from the lower left corner.
struct Finger {
    /// The lowest number that was free when it went down: 0 for the first finger on the screen.
    int Index = 0;
    std::int64_t PointerId = 0;
    /// Real seconds since it went down.
    float Age = 0;
    Vector2 ScreenPosition{0, 0};
    Vector2 LastScreenPosition{0, 0};
    Vector2 StartScreenPosition{0, 0};
    bool WentDown = false;
    /// From the frame it went down until the one before it went up.
    bool IsHeld = false;
    bool WentUp = false;
    bool Tapped = false;
    bool Swiped = false;
    /// It went up because the system took it away.
    bool Cancelled = false;
    bool StartedOverUi = false;
    bool IsOverUi = false;

    Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    Ray GetRay(const Camera& camera) const;
};

/// What several fingers do together.
namespace Gesture {

/// The mean position; zero for no fingers.
Vector2 ScreenCenter(std::span<const Finger> fingers);
/// The mean movement since the last frame.
Vector2 ScreenDelta(std::span<const Finger> fingers);
/// The previous spread over the current one: below 1 when they move apart, and 1 for fewer than two fingers.
float PinchRatio(std::span<const Finger> fingers);

} // namespace Gesture

} // namespace Engine
