#pragma once

#include <cstdint>
#include <vector>

namespace Zavrinto::Game {

/// Where which plants grow: one byte per cell, row by row. 0 is bare ground, k grows the preset k - 1 of the set.
/// A settings asset; a scene gets a copy of its own, so that painting at run time never changes the asset.
class MicroVegetationSplatMap {
public:
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> VegetationValues;

    /// Cells outside the map read as bare ground.
    std::uint8_t Get(int x, int y) const;
    /// Ignored outside the map.
    void Set(int x, int y, std::uint8_t value);
    void Clear();
    /// Every cell of this preset becomes bare.
    void ClearLayer(std::uint8_t layer);
    /// Bare all over when the number of cells changes.
    void Resize(int width, int height);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

} // namespace Zavrinto::Game
