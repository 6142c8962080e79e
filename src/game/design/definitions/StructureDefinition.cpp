/*
 * Finds a structure's level by the number stored in it, not by its place in the list, and reads
 * the level's cost and reward from there.
 */
#include "game/design/definitions/StructureDefinition.h"

#include "engine/core/Exceptions.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

const StructureLevelDefinition& StructureDefinition::GetLevelDefinition(int level) const
{
    for (const StructureLevelDefinition* definition : StructureLevels) {
        if (definition->Level == level)
            return *definition;
    }
    // With levels 1 and 3 in the list, asking for 2 ends here; no neighbouring level stands in.
    throw Engine::InvalidOperationException(fmt::format("{} has no level {}.", DefinitionId, level));
}

const ResourceChangesVO& StructureDefinition::GetUpgradeResourceChanges(int level) const
{
    return GetLevelDefinition(level).ResourceChanges;
}

} // namespace Zavrinto::Game
