/*
 * Reduces a group of fingers to a centre, a movement and a pinch by comparing their positions in
 * this frame with those of the last one.
 */
#include "engine/input/Finger.h"

#include "engine/render/Camera.h"

namespace Engine {

namespace {

// The member pointer picks current or last positions, so both are averaged in the same way.
Vector2 Mean(std::span<const Finger> fingers, Vector2 Finger::* position)
{
    Vector2 sum{0, 0};
    for (const Finger& finger : fingers)
        sum += finger.*position;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

float Spread(std::span<const Finger> fingers, Vector2 Finger::* position)
{
    const Vector2 centre = Mean(fingers, position);
    float sum = 0;
    for (const Finger& finger : fingers)
        sum += glm::distance(finger.*position, centre);
    return sum;
}

} // namespace

Ray Finger::GetRay(const Camera& camera) const
{
    return camera.ScreenPointToRay(ScreenPosition);
}

Vector2 Gesture::ScreenCenter(std::span<const Finger> fingers)
{
    return Mean(fingers, &Finger::ScreenPosition);
}

Vector2 Gesture::ScreenDelta(std::span<const Finger> fingers)
{
    return ScreenCenter(fingers) - Mean(fingers, &Finger::LastScreenPosition);
}

float Gesture::PinchRatio(std::span<const Finger> fingers)
{
    const float previous = Spread(fingers, &Finger::LastScreenPosition);
    const float current = Spread(fingers, &Finger::ScreenPosition);
    // Two fingers going from 100 to 200 pixels apart have spreads of 100 and 200, which gives 0.5.
    // A single finger is its own centre, so its spread is 0 and the ratio falls back to 1.
    return previous > 0 && current > 0 ? previous / current : 1;
}

} // namespace Engine
