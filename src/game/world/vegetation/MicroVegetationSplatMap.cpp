/*
 * Keeps the plant values in one flat array, with cell (x, y) at x + y * Width.
 */
#include "game/world/vegetation/MicroVegetationSplatMap.h"

#include <algorithm>

namespace Zavrinto::Game {

std::uint8_t MicroVegetationSplatMap::Get(int x, int y) const
{
    const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * Width;
    // The fields are public, so the array can be shorter than Width times Height says; the second
    // check catches that.
    return Contains(x, y) && index < VegetationValues.size() ? VegetationValues[index] : 0;
}

void MicroVegetationSplatMap::Set(int x, int y, std::uint8_t value)
{
    const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * Width;
    if (Contains(x, y) && index < VegetationValues.size())
        VegetationValues[index] = value;
}

void MicroVegetationSplatMap::Clear()
{
    std::ranges::fill(VegetationValues, 0);
}

void MicroVegetationSplatMap::ClearLayer(std::uint8_t layer)
{
    std::ranges::replace(VegetationValues, layer, std::uint8_t{0});
}

void MicroVegetationSplatMap::Resize(int width, int height)
{
    const std::size_t cells = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
    // Going from 4 by 2 to 2 by 4 keeps the 8 bytes and only cuts them into other rows.
    if (cells != VegetationValues.size())
        VegetationValues.assign(cells, 0);
    Width = width;
    Height = height;
}

} // namespace Zavrinto::Game
