/*
 * Searches a property's slots in both directions, from structure to slot and from slot to
 * definition, with the first match winning.
 */
#include "game/design/definitions/PropertyDefinition.h"

#include "game/design/definitions/StructureDefinition.h"

namespace Zavrinto::Game {

BuildingSlotEnum PropertyDefinition::GetSlot(const StructureDefinition& structure) const
{
    for (const StructureSlotDefinition* slot : Structures) {
        if (SameDefinition(slot->StructureDefinition, &structure))
            return slot->StructureSlot;
    }
    return {};
}

const StructureSlotDefinition* PropertyDefinition::GetStructureSlotDefinition(BuildingSlotEnum slot) const
{
    for (const StructureSlotDefinition* definition : Structures) {
        if (definition->StructureSlot == slot)
            return definition;
    }
    // Unlike the default value from GetSlot, null cannot be mistaken for a match.
    return nullptr;
}

} // namespace Zavrinto::Game
