/*
 * Looks up a grid's cells by id and its size by mode. A returned cell points into Cells, so
 * changing that vector can leave the pointer dangling.
 */
#include "game/world/layout/CityGroupSizeConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Zavrinto::Game {

const CityGroupCell* CityGroupSizeConfig::GetCell(EntityCellId id) const
{
    const auto found = std::ranges::find(Cells, id, &CityGroupCell::Id);
    return found == Cells.end() ? nullptr : &*found;
}

Engine::Vector2 CityGroupSizeConfig::GetSize(CityGroupMode mode) const
{
    switch (mode) {
    case CityGroupMode::City: return CitySize;
    case CityGroupMode::Focus: return FocusSize;
    }
    // Reached only by a value outside the named modes, such as a cast integer.
    throw std::out_of_range("mode");
}

} // namespace Zavrinto::Game
