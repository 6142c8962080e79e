/*
 * Converts between tiles and world space: one tile is one world unit, tile y becomes world z, and
 * the ground is at height 0.
 */
#include "game/features/city/ICityGroupVO.h"

namespace Zavrinto::Game {

using namespace Engine;

Bounds ICityMapObjectRectangle::BoundsWorldSpace() const
{
    const Vector3 size = TileSpaceExtensions::FromTileToWorldSpace(Size());
    return {TileSpaceExtensions::FromTileToWorldSpace(Position) + size / 2.0f, size};
}

// Clamping gives the rectangle's nearest point. With Position (2, 3) and Size (4, 2), the point
// (9, 5) clamps to (6, 5), so the distance is 3.
float ICityMapObjectRectangle::CalcClosestDistanceToBounds(Vector2 position) const
{
    return glm::distance(position, glm::clamp(position, Vector2(Position), Vector2(Position + Size())));
}

Vector3 TileSpaceExtensions::FromTileToWorldSpace(Vector2Int tile)
{
    return {tile.x, 0, tile.y};
}

Vector2Int TileSpaceExtensions::FromWorldToTileSpace(Vector3 point)
{
    // Rounds down rather than towards zero, so x = -0.5 lies in tile -1.
    return {FloorToInt(point.x), FloorToInt(point.z)};
}

Vector2 TileSpaceExtensions::FromWorldToTileSpaceFloat(Vector3 point)
{
    return {point.x, point.z};
}

} // namespace Zavrinto::Game
