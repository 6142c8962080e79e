#pragma once

#include "engine/assets/Assets.h"
#include "game/world/layout/CityGroupCell.h"
#include "game/world/layout/QuarterSize.h"

namespace Zavrinto::Game {

/// The grid that the layouts of one size share.
struct CityGroupSizeConfig {
    QuarterSize Size = QuarterSize::S1X2;
    Engine::Vector2 CitySize{0, 0};
    Engine::Vector2 FocusSize{0, 0};
    /// What stands there until the player owns it.
    Engine::AssetReference emptyQuarterAsset;
    std::vector<CityGroupCell> Cells;

    /// Null when the grid has no such cell.
    const CityGroupCell* GetCell(EntityCellId id) const;
    Engine::Vector2 GetSize(CityGroupMode mode) const;
};

} // namespace Zavrinto::Game
