#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Game {

/// Something on the city map that can be opened: a quarter or a property.
struct ICityGroupVO {
    virtual ~ICityGroupVO() = default;
};

/// Covers a rectangle of the city map, in tiles.
struct ICityMapObjectRectangle {
    virtual ~ICityMapObjectRectangle() = default;

    /// The lower corner.
    Engine::Vector2Int Position;

    virtual Engine::Vector2Int Size() const = 0;
    Engine::Vector2 Extents() const { return Engine::Vector2(Size()) * 0.5f; }
    Engine::Vector2 CenterPosition2() const { return Engine::Vector2(Position) + Extents(); }
    Engine::Vector3 CenterPosition3() const { return {CenterPosition2().x, 0, CenterPosition2().y}; }
    Engine::Bounds BoundsWorldSpace() const;
    /// 0 inside and on the border.
    float CalcClosestDistanceToBounds(Engine::Vector2 position) const;
};

namespace TileSpaceExtensions {

Engine::Vector3 FromTileToWorldSpace(Engine::Vector2Int tile);
Engine::Vector2Int FromWorldToTileSpace(Engine::Vector3 point);
Engine::Vector2 FromWorldToTileSpaceFloat(Engine::Vector3 point);

} // namespace TileSpaceExtensions

} // namespace Zavrinto::Game
