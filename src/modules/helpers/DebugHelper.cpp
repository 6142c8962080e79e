/*
 * Draws arrows and flat circles out of single debug lines. Both shapes take their corners from one
 * helper that walks around a centre along two perpendicular arms.
 */
#include "modules/helpers/DebugHelper.h"

#include "engine/render/DebugLines.h"

#include <numbers>

namespace Zavrinto::Modules::DebugHelper {

using namespace Engine;

namespace {

constexpr int ArrowHeadSides = 6;
constexpr float NearlyParallel = 0.99f;

/// Corner 0 lies along `cosineArm`, and corner `corners` is that one again.
Vector3 PolygonCorner(Vector3 center, Vector3 sineArm, Vector3 cosineArm, int index, int corners)
{
    // With 6 corners, index 1 lies at 60 degrees and index 6 at 360, back on corner 0.
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / static_cast<float>(corners);
    return center + sineArm * std::sin(angle) + cosineArm * std::cos(angle);
}

} // namespace

void DrawGizmoArrow(Vector3 from, Vector3 to, float headSize)
{
    DrawArrow(from, to, headSize, Colors::White, 0);
}

void DrawArrow(Vector3 from, Vector3 to, float headSize, Color color, float duration)
{
    DebugLines::Draw(from, to, color, duration);
    // A zero-length arrow has no direction to normalize, so only its line is drawn.
    if (from == to)
        return;

    const Vector3 direction = Normalized(to - from);
    // The cross product with a nearly parallel axis would be close to zero and give no usable
    // side, so steep arrows use Right instead of Up.
    const Vector3 reference = std::abs(glm::dot(direction, Axis::Up)) >= NearlyParallel ? Axis::Right : Axis::Up;
    const Vector3 side = Normalized(glm::cross(direction, reference));
    const Vector3 up = Normalized(glm::cross(side, direction));
    const auto corner = [&](int index) {
        // A head size of 0.5 puts the hexagon 1 behind the tip with a radius of 0.5.
        return PolygonCorner(to - direction * headSize * 2.0f, side * headSize, up * headSize, index, ArrowHeadSides);
    };
    // Index 6 repeats corner 0 so that the last pass closes the ring; its line to the tip is drawn
    // twice.
    for (int index = 0; index <= ArrowHeadSides; ++index) {
        DebugLines::Draw(to, corner(index), color, duration);
        if (index > 0)
            DebugLines::Draw(corner(index - 1), corner(index), color, duration);
    }
}

void DrawXZCircle(Vector3 center, float radius, int segments, Color color, float duration)
{
    const auto corner = [&](int index) {
        return PolygonCorner(center, Axis::Right * radius, Axis::Forward * radius, index, segments);
    };
    // Four segments join corners 1-0, 2-1, 3-2 and 4-3, the last closing the circle. Zero or fewer
    // draw nothing, so the helper never divides by zero.
    for (int index = 1; index <= segments; ++index)
        DebugLines::Draw(corner(index), corner(index - 1), color, duration);
}

} // namespace Zavrinto::Modules::DebugHelper
