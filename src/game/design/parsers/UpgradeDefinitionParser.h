/*
 * Public overloads take the records that stand on their own, and private helpers take the entries
 * nested in them. The upgrade itself holds links to its levels and stats rather than copies.
 */
#pragma once

#include "game/design/definitions/UpgradeDefinition.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/upgrade.pb.h"

namespace Zavrinto::Game {

/// Parses timed upgrades with their stats and prices.
class UpgradeDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const UpgradeDefinition* Parse(const UpgradeDefinitionDTO& dto) const;
    const UpgradeComponentDefinition* Parse(const UpgradeComponentDefinitionDTO& dto) const;
    const UpgradeStatsDefinition* Parse(const UpgradeStatsDefinitionDTO& dto) const;
    const UpgradeLevelsDefinition* Parse(const UpgradeLevelsDefinitionDTO& dto) const;

private:
    // Called once per list entry, and never null, since unkeyed objects come back by reference.
    const UpgradeStatDefinition* ParseStat(const UpgradeStatDefinitionDTO& dto) const;
    const UpgradeLevelDefinition* ParseLevel(const UpgradeLevelDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
