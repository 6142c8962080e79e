/*
 * Derives an upgrade's overall level from the levels of its single stats.
 */
#include "game/features/upgrades/UpgradeVO.h"

#include "game/design/definitions/UpgradeDefinition.h"

namespace Zavrinto::Game {

std::vector<const UpgradeStatsDefinition*> UpgradeVO::AllStatsDefinitions() const
{
    return Definition->Stats.Keys();
}

int UpgradeVO::GetLevel(const UpgradeStatsDefinition& stat) const
{
    return UpgradeLevels.ValueOr(&stat, 1);
}

int UpgradeVO::GetLevel() const
{
    // Stats at levels 3, 1 and 2 give 1 + 2 + 0 + 1 = 4.
    int level = 1;
    for (const UpgradeStatsDefinition* stat : AllStatsDefinitions())
        level += GetLevel(*stat) - 1;
    return level;
}

} // namespace Zavrinto::Game
