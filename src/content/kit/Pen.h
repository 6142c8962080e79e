#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <vector>

namespace Zavrinto::Content {

class MeshBuilder;

/// Draws flat-shaded shapes into a MeshBuilder, which it must not outlive. A pen is a place, a turn and a scale: moving
/// one gives another and leaves the first where it was.
///
/// Shapes are centred on the pen and stand on it, with their front towards -z. Solids have no underside, and return a
/// pen on their top, so that they stack: `pen.At(3, 0, 2).Cylinder(0.3f, 2, Bark).Cone(2, 4, Pine)`.
class Pen {
public:
    using Color = Engine::Color;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    /// How far apart flat layers must be so as not to flicker.
    static constexpr float Layer = 0.06f;

    explicit Pen(MeshBuilder& mesh) : _mesh(&mesh) {}

    [[nodiscard]] Pen At(Vector3 offset) const;
    [[nodiscard]] Pen At(float x, float y, float z = 0) const { return At({x, y, z}); }
    /// About y, in degrees: -90 turns the front to +x.
    [[nodiscard]] Pen Turned(float degrees) const;
    /// About x: 90 tips the top over to +z.
    [[nodiscard]] Pen Pitched(float degrees) const;
    /// About z: 90 tips the top over to -x.
    [[nodiscard]] Pen Rolled(float degrees) const;
    /// By factors above zero.
    [[nodiscard]] Pen Scaled(Vector3 factors) const;
    [[nodiscard]] Pen Scaled(float factor) const { return Scaled(Vector3(factor)); }

    /// A face whose corners run clockwise and can all be seen from the first.
    void Polygon(const std::vector<Vector3>& corners, Color color) const;

    // Lying shapes, which return a pen one layer above them.
    Pen Floor(float width, float depth, Color color) const;
    Pen Disc(float radius, Color color, int sides = 10) const;
    Pen Ring(float inner, float outer, Color color, int sides = 12) const;

    // Upright shapes for walls. They are centred in height too, drawn one layer in front, and return a pen there.
    Pen Panel(float width, float height, Color color) const;
    Pen Dial(float radius, Color color, int sides = 10) const;
    Pen Shape(const std::vector<Vector2>& outline, Color color) const;
    void Stroke(Vector2 from, Vector2 to, float width, Color color) const;

    Pen Box(Vector3 size, Color color) const { return Box(size, color, color); }
    Pen Box(Vector3 size, Color sides, Color top) const;
    /// A box that narrows from one width and depth to another; a top of zero makes a pyramid.
    Pen Taper(Vector2 bottom, Vector2 top, float height, Color color) const;
    Pen Cylinder(float radius, float height, Color color, int sides = 8) const;
    Pen Cone(float radius, float height, Color color, int sides = 7) const;
    /// Turns a profile of (radius, height) points about y: upwards for an outside, inwards for a top.
    /// The colours take turns around it.
    Pen Lathe(const std::vector<Vector2>& profile, const std::vector<Color>& colors, int sides = 8) const;
    Pen Dome(float radius, Color color, int sides = 8) const;
    /// Centred on the pen.
    void Ball(float radius, Color color, int sides = 8) const;
    /// A lump of twenty faces centred on the pen, for foliage and rocks.
    void Blob(float radius, Color color) const;
    /// A clockwise outline in x and y, drawn out along z. It is closed all round.
    void Prism(const std::vector<Vector2>& outline, float depth, Color color) const;
    void Prism(const std::vector<Vector2>& outline, float depth, Color sides, Color ends) const;
    /// A square bar without ends.
    void Beam(Vector3 from, Vector3 to, float thickness, Color color) const;

private:
    Pen Transformed(const Engine::Matrix4x4& change) const;

    MeshBuilder* _mesh;
    Engine::Matrix4x4 _toMesh{1};
};

/// Anything that can be drawn with a pen.
using Drawing = std::function<void(Pen)>;

} // namespace Zavrinto::Content
