/*
 * Compares buff sources and tests definitions against a buff's targets.
 */
#include "game/features/buffs/BuffVO.h"

#include "game/design/definitions/DefinitionSet.h"

namespace Zavrinto::Game {

bool BuffSourceVO::operator==(const BuffSourceVO& other) const
{
    return UpgradeEntityId == other.UpgradeEntityId && UpgradeStat == other.UpgradeStat && CheatId == other.CheatId &&
           SourceDefinitionId == other.SourceDefinitionId;
}

bool BuffTargetVO::Contains(const GameDefinition& definition) const
{
    // False for an absent or empty list, although such a target applies to everything;
    // AppliesToEverything answers that case.
    return DefinitionSets && std::ranges::any_of(*DefinitionSets, [&](const DefinitionSet* set) {
               return set && set->Contains(definition);
           });
}

} // namespace Zavrinto::Game
