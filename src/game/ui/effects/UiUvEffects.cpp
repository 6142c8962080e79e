/*
 * Rewrites texture coordinates from each vertex's fraction of an extent: the second set from its
 * position, the first from the range that set already covers.
 */
#include "game/ui/effects/UiUvEffects.h"

#include "game/ui/effects/MeshExtent.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiCreateUV1::ModifyMesh(VertexHelper& mesh)
{
    const MeshExtent extent = MeshExtent::Of(mesh, &UiVertex::Position);
    for (UiVertex& vertex : mesh.Vertices()) {
        const Vector2 fraction = extent.FractionOf(vertex.Position);
        // Fractions grow upwards, so y is flipped: the top left vertex, at (0, 1), gets `min`.
        vertex.Uv1 = glm::mix(min, max, Vector2(fraction.x, 1 - fraction.y));
    }
}

void UiUvModifier::SetUvRect(const Rect& part)
{
    min = part.Min();
    max = part.Max();
}

void UiUvModifier::ModifyMesh(VertexHelper& mesh)
{
    const MeshExtent extent = MeshExtent::Of(mesh, &UiVertex::Uv0);
    for (UiVertex& vertex : mesh.Vertices()) {
        Vector2 fraction = extent.FractionOf(vertex.Uv0);
        if (swapAxes)
            std::swap(fraction.x, fraction.y);
        // With a range from 0.2 to 0.6 and a `min` of 0.5, the fraction 0 becomes 0.5 and then
        // 0.4.
        vertex.Uv0 = glm::mix(extent.Min, extent.Max, glm::mix(min, max, fraction));
    }
}

} // namespace Zavrinto::Game
