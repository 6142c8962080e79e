#pragma once

#include "engine/math/Color.h"
#include <array>
#include <cstdint>

namespace Zavrinto::Game {

enum class CityTileType {
    Any = -2,
    DeepWater = -1,
    Grass,
    ShallowWater,
    Beach,
    SparseGrassOnBeach,
    VerySparseGrassOnBeach,
    GrassOnBeach,
    GrassOnRocks,
    Rocks,
    GrassWithPebbles,
    DarkGrass,
    DarkBrightGrass,
    SlightlyDarkGrass
};

/// An unknown type is transparent black.
namespace CityTileTypeExtension {

/// Red, green, blue and alpha.
using ColorBytes = std::array<std::uint8_t, 4>;

/// The weights by which a terrain blends its textures there.
ColorBytes GetGroundTileTypeColor(CityTileType type, std::uint8_t shadow);
/// For debug drawings.
Engine::Color GetGizmoTileTypeColor(CityTileType type, std::uint8_t alpha);

} // namespace CityTileTypeExtension

} // namespace Zavrinto::Game
