/*
 * Searches a property's structures by slot or by definition id, in the order they were added; the
 * first match wins, and null means there is none.
 */
#include "game/features/property/PropertyVO.h"

#include "game/features/structure/StructureVO.h"

namespace Zavrinto::Game {

StructurePtr PropertyVO::GetStructureForSlot(BuildingSlotEnum slot) const
{
    const auto found = std::ranges::find(Structures, slot, &StructureVO::Slot);
    return found == Structures.end() ? nullptr : *found;
}

StructurePtr PropertyVO::GetStructureForId(std::string_view definitionId) const
{
    const auto found = std::ranges::find(Structures, definitionId, &StructureVO::DefinitionId);
    return found == Structures.end() ? nullptr : *found;
}

} // namespace Zavrinto::Game
