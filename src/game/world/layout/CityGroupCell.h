#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Game {

/// B cells hold buildings and structures, D cells decorations.
enum class EntityCellId {
    B1,
    B2,
    B3,
    B4,
    B5,
    B6,
    B7,
    B8,
    B9,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    D10,
    D11,
    D12,
    D13,
    D14,
    D15,
    D16
};

/// Where a quarter or property is shown: on the city map, or alone in the quarter scene.
enum class CityGroupMode { City, Focus };

/// A rectangle of a city group's ground. Its positions are stored as (ground x, ground z, height).
struct CityGroupCell {
    /// The middle, or a corner as the world camera sees it.
    enum class Orientation { Center, Left, Top, Bottom };

    EntityCellId Id = EntityCellId::B1;
    Engine::Vector3 CityPosition{0, 0, 0};
    Engine::Vector2 CitySize{0, 0};
    Engine::Vector3 FocusViewPosition{0, 0, 0};
    Engine::Vector2 FocusViewSize{0, 0};

    /// From the group's corner, with y up. Throws std::out_of_range for a value outside its enumeration.
    Engine::Vector3 GetLocalPosition(Orientation orientation, CityGroupMode mode) const;
};

} // namespace Zavrinto::Game
