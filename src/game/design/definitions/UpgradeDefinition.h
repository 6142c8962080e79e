#pragma once

#include "engine/core/OrderedMap.h"
#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// One level of a stat.
struct UpgradeStatDefinition : virtual IGameDefinition {
    std::vector<const BuffDefinition*> Buffs;
    int Level = 0;
    /// The overall level that the upgrade needs before this one can be started.
    int MinTargetLevel = 0;
    std::vector<const IRequirement*> Requirements;
};

/// A stat that an upgrade can raise.
struct UpgradeStatsDefinition : GameDefinition {
    std::vector<const UpgradeStatDefinition*> Levels;

    /// Levels count from 1. Throws std::out_of_range.
    const UpgradeStatDefinition& GetLevel(int level) const;
};

/// The price and duration of one overall level.
struct UpgradeLevelDefinition : virtual IGameDefinition {
    /// Never null once parsed.
    const ProcessDefinition* Process = nullptr;
};

/// The prices and durations of an upgrade's overall levels.
struct UpgradeLevelsDefinition : GameDefinition {
    std::vector<const UpgradeLevelDefinition*> Levels;
};

/// A timed improvement of a quarter, raised one stat at a time.
struct UpgradeDefinition : GameDefinition {
    const UpgradeLevelsDefinition* Costs = nullptr;
    /// Each stat, with the sets that it affects.
    Engine::OrderedMap<const UpgradeStatsDefinition*, std::vector<const DefinitionSet*>> Stats;

    /// Levels count from 1. Throws std::out_of_range.
    const UpgradeLevelDefinition& GetCost(int level) const;
};

/// The upgrades that a quarter offers.
struct UpgradeComponentDefinition : IQuarterDefinitionComponent {
    std::vector<const UpgradeDefinition*> Upgrades;
};

} // namespace Zavrinto::Game
