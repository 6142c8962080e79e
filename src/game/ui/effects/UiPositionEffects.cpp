/*
 * Moves vertices in place, by a fixed offset or onto an arc; an arc looks only as smooth as the
 * mesh is finely cut.
 */
#include "game/ui/effects/UiPositionEffects.h"

#include "engine/ui/VertexHelper.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiPositionOffset::ModifyMesh(VertexHelper& mesh)
{
    constexpr float NegligibleSquaredLength = 0.01f;
    if (glm::dot(offset, offset) < NegligibleSquaredLength)
        return;
    for (UiVertex& vertex : mesh.Vertices())
        vertex.Position += offset;
}

void UiVertexBending::ModifyMesh(VertexHelper& mesh)
{
    for (UiVertex& vertex : mesh.Vertices()) {
        const Vector2 angle = (vertex.Position.x + angleOffset) * angleScale;
        const float distance = vertex.Position.y + radius;
        // With the default settings, a vertex at (50, 0) has the angle 0.5 and lands near (47.9,
        // -12.2).
        vertex.Position.x = offset.x + distance * std::sin(angle.x);
        vertex.Position.y = offset.y + distance * std::cos(angle.y) - radius;
    }
}

} // namespace Zavrinto::Game
