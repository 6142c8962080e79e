/*
 * Finds the street block whose layout carries the quarter's id, and switches a block's pieces when
 * it is revealed.
 */
#include "game/world/layout/QuarterStreetBlockView.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/world/layout/CityGroupViewConfiguration.h"

namespace Zavrinto::Game {

void StreetBlock::Reveal() const
{
    // DisableWhenComplete is left alone here.
    for (const auto& piece : ShowWhenVisible)
        piece->SetActive(true);
    for (const auto& piece : HideWhenVisible)
        piece->SetActive(false);
}

const StreetBlock* QuarterStreetBlockView::GetBlock(const QuarterDefinition& quarter) const
{
    for (const StreetBlock& block : streetBlocks) {
        // Blocks without a layout are skipped, and the first match wins.
        if (block.CityGroup && block.CityGroup->CityGroupDefinitionId == quarter.DefinitionId)
            return &block;
    }
    return nullptr;
}

} // namespace Zavrinto::Game
