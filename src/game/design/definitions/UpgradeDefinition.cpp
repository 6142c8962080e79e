/*
 * Fetches stat levels and costs by position, so both lists must run in level order without gaps.
 */
#include "game/design/definitions/UpgradeDefinition.h"

#include "engine/core/Exceptions.h"

namespace Zavrinto::Game {

const UpgradeStatDefinition& UpgradeStatsDefinition::GetLevel(int level) const
{
    // Level 1 reads index 0; level 0 wraps round to the largest size_t, which at() rejects.
    return *Levels.at(static_cast<std::size_t>(level) - 1);
}

const UpgradeLevelDefinition& UpgradeDefinition::GetCost(int level) const
{
    return *Engine::Require(Costs, "The cost table of an upgrade").Levels.at(static_cast<std::size_t>(level) - 1);
}

} // namespace Zavrinto::Game
