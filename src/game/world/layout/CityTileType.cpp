/*
 * Maps a tile type to two colors kept in one table: texture weights for the ground and a color for
 * debug drawings. Both functions search the table by type and take the alpha from the caller, as
 * the table holds none.
 */
#include "game/world/layout/CityTileType.h"

#include <algorithm>

namespace Zavrinto::Game::CityTileTypeExtension {

namespace {

struct TileColors {
    CityTileType Type;
    std::array<std::uint8_t, 3> Ground;
    std::array<std::uint8_t, 3> Gizmo;
};

// Rows are found by their type, so their order is free. A new type needs a row here, or both
// functions treat it as unknown. Several types share the ground color 0, 0, 0, so a ground color
// can't be turned back into a type.
constexpr TileColors Table[] = {
    {CityTileType::Any, {0, 0, 0}, {0, 0, 0}},
    {CityTileType::DeepWater, {0, 0, 0}, {0, 0, 128}},
    {CityTileType::Grass, {128, 0, 0}, {0, 128, 0}},
    {CityTileType::ShallowWater, {0, 0, 0}, {0, 128, 255}},
    {CityTileType::Beach, {0, 0, 0}, {192, 192, 0}},
    {CityTileType::SparseGrassOnBeach, {80, 0, 0}, {128, 192, 0}},
    {CityTileType::VerySparseGrassOnBeach, {60, 0, 0}, {164, 192, 0}},
    {CityTileType::GrassOnBeach, {95, 0, 0}, {95, 192, 0}},
    {CityTileType::GrassOnRocks, {89, 111, 0}, {111, 150, 111}},
    {CityTileType::Rocks, {0, 111, 0}, {111, 111, 111}},
    {CityTileType::GrassWithPebbles, {130, 240, 0}, {130, 240, 130}},
    {CityTileType::DarkGrass, {68, 0, 255}, {68, 128, 0}},
    {CityTileType::DarkBrightGrass, {170, 0, 255}, {170, 192, 0}},
    {CityTileType::SlightlyDarkGrass, {218, 0, 255}, {218, 255, 0}},
};

const TileColors* Find(CityTileType type)
{
    const auto* found = std::ranges::find(Table, type, &TileColors::Type);
    return found == std::end(Table) ? nullptr : found;
}

float ToChannel(int byte)
{
    // The cast comes before the division, which would otherwise drop the fraction: 128 gives about
    // 0.5, not 0.
    return static_cast<float>(byte) / 255;
}

} // namespace

ColorBytes GetGroundTileTypeColor(CityTileType type, std::uint8_t shadow)
{
    const TileColors* colors = Find(type);
    if (!colors)
        return {};
    const auto [red, green, blue] = colors->Ground;
    return {red, green, blue, shadow};
}

Engine::Color GetGizmoTileTypeColor(CityTileType type, std::uint8_t alpha)
{
    const TileColors* colors = Find(type);
    if (!colors)
        return Engine::Colors::Clear;
    const auto [red, green, blue] = colors->Gizmo;
    // Any is drawn at half the alpha, in whole numbers: 255 becomes 127, and 1 becomes 0.
    return {ToChannel(red), ToChannel(green), ToChannel(blue),
            ToChannel(type == CityTileType::Any ? alpha / 2 : alpha)};
}

} // namespace Zavrinto::Game::CityTileTypeExtension
