/*
 * Turns an upgrade message into a shared upgrade object by resolving its ids against the game
 * definitions. An unknown upgrade gives null, while a level for an unknown stat ends the whole
 * conversion with an exception.
 */
#include "game/network/converters/UpgradeDtoConverter.h"

#include "game/design/definitions/UpgradeDefinition.h"
#include "game/features/upgrades/UpgradeVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/WireFormatError.h"
#include "schema/upgrade.pb.h"

#include <map>

namespace Zavrinto::Game {

UpgradePtr UpgradeDtoConverter::Convert(const UpgradeDTO& dto) const
{
    const auto* definition = ConversionChecks::FindOrLog<UpgradeDefinition>(_definitions, dto.upgrade_definition_id());
    if (!definition)
        return nullptr;

    auto upgrade = std::make_shared<UpgradeVO>();
    upgrade->Definition = definition;
    // A failed lookup is not an error here, so readers must allow for null when no known stat is
    // being upgraded.
    upgrade->ActiveUpgradeDefinition = _definitions.Get<UpgradeStatsDefinition>(dto.upgrading_stat_definition_id());
    upgrade->ActiveUpgradeStart = DtoConverterHelper::ConvertNullable(dto.start());

    // A wire map has no order, and would give another in every run.
    const std::map<std::string, int> levels(dto.upgraded_stat_levels().begin(), dto.upgraded_stat_levels().end());
    for (const auto& [statId, level] : levels) {
        const auto* stat = _definitions.Get<UpgradeStatsDefinition>(statId);
        // The throw discards the half-filled upgrade, so a caller never sees some of the levels
        // without the rest.
        if (!stat)
            throw WireFormatError("The upgrade stat '" + statId + "' is unknown.");
        upgrade->UpgradeLevels[stat] = level;
    }
    return upgrade;
}

} // namespace Zavrinto::Game
