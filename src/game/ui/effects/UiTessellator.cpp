/*
 * Replaces each quad of a mesh by a grid of smaller ones, so that effects which move or tint
 * vertices have more of them to work on. The mesh is copied out as a triangle stream, cleared and
 * refilled: six stream vertices give four corners, the corners give the cell counts, and each new
 * vertex is blended from the corners.
 */
#include "game/ui/effects/UiTessellator.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<UiVertex, 4>;

constexpr std::size_t VerticesOfAQuad = 6;

// Rounds up, so that cells stay within `cellSize` until the cap is reached: an edge of 100 with
// cells of 30 gives 3.33, hence 4 cells of 25. An edge without length still gets one cell, and
// SmallestCell keeps a size of zero from being a divisor.
int CellsAlong(Vector3 edge, float cellSize)
{
    constexpr float SmallestCell = 0.0001f;
    constexpr float MostCells = 300;
    return CeilToInt(Clamp(glm::length(edge) / std::max(SmallestCell, cellSize), 1.0f, MostCells));
}

Vector2Int CountCells(const Quad& quad, Vector2 cellSize, bool isFilled)
{
    Vector3 horizontal = quad[2].Position - quad[1].Position;
    Vector3 vertical = quad[1].Position - quad[0].Position;
    if (isFilled) {
        // A partly filled image may have cut one side short.
        const Vector3 bottom = quad[3].Position - quad[0].Position;
        const Vector3 right = quad[2].Position - quad[3].Position;
        horizontal = horizontal.x > bottom.x ? horizontal : bottom;
        vertical = vertical.y > right.y ? vertical : right;
    }
    return {CellsAlong(horizontal, cellSize.x), CellsAlong(vertical, cellSize.y)};
}

UiVertex VertexAt(const Quad& quad, Vector2 at)
{
    const auto blend = [&](auto attribute) {
        return glm::mix(glm::mix(quad[0].*attribute, quad[3].*attribute, at.x),
                        glm::mix(quad[1].*attribute, quad[2].*attribute, at.x), at.y);
    };
    // Whatever is not blended or cleared below stays as it is in the lower left corner.
    UiVertex vertex = quad[0];
    vertex.Position = blend(&UiVertex::Position);
    vertex.Uv0 = blend(&UiVertex::Uv0);
    vertex.Uv1 = blend(&UiVertex::Uv1);
    vertex.Uv2 = {0, 0};
    vertex.Uv3 = {0, 0};
    return vertex;
}

void AddGrid(VertexHelper& mesh, const Quad& quad, Vector2Int cells)
{
    // Neighbouring cells compute a shared corner from the same numbers, so they meet without gaps.
    const auto corner = [&](int column, int row) { return VertexAt(quad, Vector2(column, row) / Vector2(cells)); };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column)
            mesh.AddQuad(
                {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row)});
    }
}

} // namespace

void UiTessellator::ModifyMesh(VertexHelper& mesh)
{
    const std::vector<UiVertex> stream = mesh.TriangleStream();
    // Such a mesh is not made of quads.
    if (stream.size() % VerticesOfAQuad != 0)
        return;

    const auto* image = Object().GetComponent<Image>();
    const bool isFilled = image && image->Type() == ImageType::Filled;
    mesh.Clear();
    for (std::size_t first = 0; first < stream.size(); first += VerticesOfAQuad) {
        // Expects the triangles 0 1 2 and 2 3 0: the stream repeats corner 2 at index 3 and corner
        // 0 at index 5, which leaves the fourth corner at index 4.
        const Quad quad{stream[first], stream[first + 1], stream[first + 2], stream[first + 4]};
        AddGrid(mesh, quad, CountCells(quad, {tessellationSizeX, tessellationSizeY}, isFilled));
    }
}

} // namespace Zavrinto::Game
