/*
 * Turns shapes into triangles for a MeshBuilder. Every shape ends in Polygon, directly or by way
 * of Join, Lathe or another shape, and Polygon is where corners pass through the pen's matrix into
 * mesh space. Around and Rectangle both list corners clockwise from above, which Join relies on to
 * make walls face outwards. Pens are values: a move copies the pen, while the copies go on drawing
 * into the same builder.
 */
#include "content/kit/Pen.h"

#include "content/kit/MeshBuilder.h"

#include <algorithm>
#include <numbers>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

/// Corner `step` of a regular polygon on the ground, clockwise from above and with a flat side in front.
Vector3 Around(float step, int sides, float radius, float height = 0)
{
    // The half step puts the flat side in front: with 4 sides, step 0 lies at 45 degrees, front
    // left, and step 3 front right.
    const float angle = 2 * std::numbers::pi_v<float> * (step + 0.5f) / float(sides);
    return {-radius * std::sin(angle), height, -radius * std::cos(angle)};
}

std::vector<Vector3> Rectangle(Vector2 size, float height)
{
    const Vector2 half = size / 2.0f;
    return {{-half.x, height, -half.y}, {-half.x, height, half.y}, {half.x, height, half.y}, {half.x, height, -half.y}};
}

/// The walls between two loops that run clockwise from above.
void Join(const Pen& pen, const std::vector<Vector3>& lower, const std::vector<Vector3>& upper, Color color)
{
    for (std::size_t corner = 0; corner < lower.size(); ++corner) {
        const std::size_t next = (corner + 1) % lower.size();
        pen.Polygon({lower[corner], lower[next], upper[next], upper[corner]}, color);
    }
}

} // namespace

Pen Pen::Transformed(const Matrix4x4& change) const
{
    Pen moved = *this;
    // Multiplied on the right, so a change happens in the pen's own frame: on a fresh pen, At(1,
    // 0) after Turned(-90) moves along the mesh's +z.
    moved._toMesh *= change;
    return moved;
}

Pen Pen::At(Vector3 offset) const
{
    return Transformed(Trs(offset, NoRotation, Vector3(1)));
}

Pen Pen::Turned(float degrees) const
{
    return Transformed(glm::mat4_cast(Euler(0, degrees, 0)));
}

Pen Pen::Pitched(float degrees) const
{
    return Transformed(glm::mat4_cast(Euler(degrees, 0, 0)));
}

Pen Pen::Rolled(float degrees) const
{
    return Transformed(glm::mat4_cast(Euler(0, 0, degrees)));
}

Pen Pen::Scaled(Vector3 factors) const
{
    return Transformed(Trs(Vector3(0), NoRotation, factors));
}

void Pen::Polygon(const std::vector<Vector3>& corners, Color color) const
{
    const auto place = [&](std::size_t corner) { return Vector3(_toMesh * Vector4(corners[corner], 1)); };
    // A fan from corner 0: four corners give two triangles, fewer than three give none. Where
    // corners coincide, as at the tip of a cone, AddTriangle drops the empty triangle.
    for (std::size_t corner = 2; corner < corners.size(); ++corner)
        _mesh->AddTriangle(place(0), place(corner - 1), place(corner), color);
}

Pen Pen::Floor(float width, float depth, Color color) const
{
    Polygon(Rectangle({width, depth}, 0), color);
    return At(0, Layer);
}

Pen Pen::Disc(float radius, Color color, int sides) const
{
    std::vector<Vector3> corners;
    for (int side = 0; side < sides; ++side)
        corners.push_back(Around(float(side), sides, radius));
    Polygon(corners, color);
    return At(0, Layer);
}

Pen Pen::Ring(float inner, float outer, Color color, int sides) const
{
    return Lathe({{outer, 0}, {inner, 0}}, {color}, sides).At(0, Layer);
}

Pen Pen::Panel(float width, float height, Color color) const
{
    const float x = width / 2;
    const float y = height / 2;
    return Shape({{-x, -y}, {-x, y}, {x, y}, {x, -y}}, color);
}

Pen Pen::Dial(float radius, Color color, int sides) const
{
    const Pen front = At(0, 0, -Layer);
    front.Pitched(-90).Disc(radius, color, sides);
    return front;
}

Pen Pen::Shape(const std::vector<Vector2>& outline, Color color) const
{
    std::vector<Vector3> corners;
    for (const Vector2& point : outline)
        corners.emplace_back(point, -Layer);
    Polygon(corners, color);
    return At(0, 0, -Layer);
}

void Pen::Stroke(Vector2 from, Vector2 to, float width, Color color) const
{
    // Half the width long, so it serves for both the sideways offset and the overshoot: a width of
    // 0.28 adds 0.112 at either end.
    const Vector2 along = Normalized(to - from) * (width / 2);
    const Vector2 left(-along.y, along.x);
    // Strokes overshoot a little, which closes the corners between them.
    from -= along * 0.8f;
    to += along * 0.8f;
    Shape({from - left, from + left, to + left, to - left}, color);
}

Pen Pen::Box(Vector3 size, Color sides, Color top) const
{
    const std::vector<Vector3> lid = Rectangle({size.x, size.z}, size.y);
    Join(*this, Rectangle({size.x, size.z}, 0), lid, sides);
    Polygon(lid, top);
    return At(0, size.y);
}

Pen Pen::Taper(Vector2 bottom, Vector2 top, float height, Color color) const
{
    const std::vector<Vector3> lid = Rectangle(top, height);
    Join(*this, Rectangle(bottom, 0), lid, color);
    Polygon(lid, color);
    return At(0, height);
}

Pen Pen::Cylinder(float radius, float height, Color color, int sides) const
{
    const Pen top = Lathe({{radius, 0}, {radius, height}}, {color}, sides);
    top.Disc(radius, color, sides);
    // The lid's own pen would be one layer higher, and whatever is stacked on it would float.
    return top;
}

Pen Pen::Cone(float radius, float height, Color color, int sides) const
{
    return Lathe({{radius, 0}, {0, height}}, {color}, sides);
}

Pen Pen::Lathe(const std::vector<Vector2>& profile, const std::vector<Color>& colors, int sides) const
{
    for (std::size_t band = 1; band < profile.size(); ++band) {
        const Vector2 from = profile[band - 1];
        const Vector2 to = profile[band];
        for (int side = 0; side < sides; ++side) {
            const auto corner = [&](int step, Vector2 point) { return Around(float(step), sides, point.x, point.y); };
            // Sides pick the colours, not bands, so two colours make upright stripes. The
            // remainder needs at least one colour.
            Polygon({corner(side, from), corner(side + 1, from), corner(side + 1, to), corner(side, to)},
                    colors.at(std::size_t(side) % colors.size()));
        }
    }
    return At(0, profile.empty() ? 0 : profile.back().y);
}

Pen Pen::Dome(float radius, Color color, int sides) const
{
    // The profile is a quarter circle of radius 1 in steps of 30 degrees. The return goes by the
    // unscaled pen, so what stands on the dome keeps its size.
    Scaled(radius).Lathe({{1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}}, {color}, sides);
    return At(0, radius);
}

void Pen::Ball(float radius, Color color, int sides) const
{
    Scaled(radius).Lathe({{0, -1}, {0.71f, -0.71f}, {1, 0}, {0.71f, 0.71f}, {0, 1}}, {color}, sides);
}

void Pen::Blob(float radius, Color color) const
{
    constexpr int Sides = 5;
    const auto upper = [&](int step) { return Around(float(step), Sides, radius * 0.92f, radius * 0.45f); };
    // The lower ring is half a step further round, so each of its corners sits between two upper
    // ones. Four triangles for each of the five sides make the twenty.
    const auto lower = [&](int step) { return Around(float(step) + 0.5f, Sides, radius * 0.95f, radius * -0.4f); };
    for (int side = 0; side < Sides; ++side) {
        Polygon({upper(side), upper(side + 1), {0, radius * 0.95f, 0}}, color);
        Polygon({lower(side), upper(side + 1), upper(side)}, color);
        Polygon({lower(side), lower(side + 1), upper(side + 1)}, color.Shaded(0.95f));
        Polygon({lower(side + 1), lower(side), {0, radius * -0.85f, 0}}, color.Shaded(0.9f));
    }
}

void Pen::Prism(const std::vector<Vector2>& outline, float depth, Color color) const
{
    Prism(outline, depth, color, color);
}

void Pen::Prism(const std::vector<Vector2>& outline, float depth, Color sides, Color ends) const
{
    std::vector<Vector3> front;
    std::vector<Vector3> back;
    for (const Vector2& point : outline) {
        front.emplace_back(point, -depth / 2);
        back.emplace_back(point, depth / 2);
    }
    Join(*this, back, front, sides);
    Polygon(front, ends);
    // The back must face the other way but keeps its first corner, since Polygon needs one that
    // sees all the others. Join has to run before this, while both loops still pair up by index.
    std::reverse(back.begin() + 1, back.end());
    Polygon(back, ends);
}

void Pen::Beam(Vector3 from, Vector3 to, float thickness, Color color) const
{
    const Vector3 along = Normalized(to - from);
    // LookRotation needs an up that is not parallel to the beam, so Axis::Up is swapped out within
    // about 8 degrees of the vertical.
    const Vector3 up = std::abs(along.y) > 0.99f ? Axis::Forward : Axis::Up;
    // LookRotation points z along the beam, and the pitch then lays the pen's y there, so heights
    // from 0 to the distance run from one end to the other.
    const Pen bar = Transformed(Trs(from, LookRotation(along, up), Vector3(1))).Pitched(90);
    const Vector2 section(thickness);
    Join(bar, Rectangle(section, 0), Rectangle(section, glm::distance(from, to)), color);
}

} // namespace Zavrinto::Content
