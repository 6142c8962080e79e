#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Sprite;

/// What a triangle is painted with, taken from its first vertex. An effect that makes new vertices copies it over.
struct UiPaint {
    /// Null for the graphic's main sprite or texture.
    const Sprite* Picture = nullptr;
    /// For letters: how far the shape is grown and its edge blurred, as fractions of the font size.
    float Dilation = 0;
    float Softness = 0;
};

struct UiVertex {
    Vector3 Position{0, 0, 0};
    Vector3 Normal{0, 0, -1};
    Vector4 Tangent{1, 0, 0, -1};
    Engine::Color Color;
    /// From (0, 0) at the picture's lower left to (1, 1), wherever an atlas keeps it.
    Vector2 Uv0{0, 0};
    Vector2 Uv1{0, 0};
    Vector2 Uv2{0, 0};
    Vector2 Uv3{0, 0};
    UiPaint Paint;
};

/// A graphic's mesh in its object's space, while it is built or rewritten.
class VertexHelper {
public:
    void Clear();
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    std::span<UiVertex> Vertices() { return _vertices; }
    std::span<const UiVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

    /// Returns its index.
    int AddVertex(const UiVertex& vertex);
    void AddTriangle(int a, int b, int c);
    /// Bottom left, top left, top right, bottom right; makes the triangles 0 1 2 and 2 3 0.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddQuad(const Rect& area, const Rect& uv, Color color, const UiPaint& paint = {});

    /// Three vertices for each triangle.
    std::vector<UiVertex> TriangleStream() const;
    void AddTriangleStream(std::span<const UiVertex> vertices);

private:
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
