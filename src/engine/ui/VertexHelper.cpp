/*
 * Collects vertices and the indices that join them into triangles while a graphic's mesh is built.
 * Quads share corners through the indices; TriangleStream undoes the sharing for code that
 * rewrites triangles, and AddTriangleStream takes such a list back. The adding methods append, so
 * Clear must come first when a mesh is to be replaced.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>

namespace Engine {

void VertexHelper::Clear()
{
    _vertices.clear();
    _indices.clear();
}

int VertexHelper::AddVertex(const UiVertex& vertex)
{
    _vertices.push_back(vertex);
    return VertexCount() - 1;
}

void VertexHelper::AddTriangle(int a, int b, int c)
{
    // Checked before the first push, so a throw leaves the indices as they were.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= VertexCount())
        throw std::out_of_range("A triangle names a vertex that the mesh does not have.");
    for (const int index : {a, b, c})
        _indices.push_back(static_cast<std::uint32_t>(index));
}

void VertexHelper::AddQuad(const std::array<UiVertex, 4>& corners)
{
    const int first = VertexCount();
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddQuad(const Rect& area, const Rect& uv, Color color, const UiPaint& paint)
{
    const auto corner = [&](float x, float y) {
        return UiVertex{
            .Position = {area.X + area.Width * x, area.Y + area.Height * y, 0},
            .Color = color,
            .Uv0 = {uv.X + uv.Width * x, uv.Y + uv.Height * y},
            .Paint = paint,
        };
    };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

std::vector<UiVertex> VertexHelper::TriangleStream() const
{
    std::vector<UiVertex> stream;
    // A quad's 4 vertices come out as 6, since two corners are in both triangles.
    stream.reserve(_indices.size());
    for (const std::uint32_t index : _indices)
        stream.push_back(_vertices[index]);
    return stream;
}

void VertexHelper::AddTriangleStream(std::span<const UiVertex> vertices)
{
    const int first = VertexCount();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // One or two leftover vertices stay in the mesh without a triangle: 7 make two triangles.
    for (int index = first; index + 2 < VertexCount(); index += 3)
        AddTriangle(index, index + 1, index + 2);
}

} // namespace Engine
