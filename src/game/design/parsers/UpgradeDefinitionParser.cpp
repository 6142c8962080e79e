/*
 * Builds upgrades and the stats and level lists they point to. An upgrade names these by id, and
 * GetOrCreate returns the same object that the overload for that record fills, so the link holds
 * whichever of the two is parsed first. Single stats and levels have no id of their own; they are
 * created per entry and reached through the list that holds them.
 */
#include "game/design/parsers/UpgradeDefinitionParser.h"

#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/parsers/ProcessParsers.h"

namespace Zavrinto::Game {

const UpgradeDefinition* UpgradeDefinitionParser::Parse(const UpgradeDefinitionDTO& dto) const
{
    auto* upgrade = _parser.GetOrCreate<UpgradeDefinition>(dto.definition_id());
    if (!upgrade)
        return nullptr;

    upgrade->Costs = _parser.GetOrCreate<UpgradeLevelsDefinition>(dto.levels_definition_ids());
    // The upgrade may already exist with stats from an earlier record, and those that the new one
    // no longer names would otherwise stay.
    upgrade->Stats.clear();
    for (const UpgradeStatsWithTargetDefinitionDTO& entry : dto.stats()) {
        // The stats object itself is the key, so an entry without one is skipped and null never
        // becomes a key. If two entries name the same stats, the later targets replace the earlier
        // ones.
        if (const auto* stat = _parser.GetOrCreate<UpgradeStatsDefinition>(entry.stats_definition_id()))
            upgrade->Stats[stat] = _parser.GetOrCreateAll<DefinitionSet>(entry.target_resource_set_definition_id());
    }
    return upgrade;
}

const UpgradeComponentDefinition* UpgradeDefinitionParser::Parse(const UpgradeComponentDefinitionDTO& dto) const
{
    auto& component = _parser.CreateUnkeyed<UpgradeComponentDefinition>();
    component.Upgrades = _parser.GetOrCreateAll<UpgradeDefinition>(dto.upgrade_definition_ids());
    return &component;
}

const UpgradeStatsDefinition* UpgradeDefinitionParser::Parse(const UpgradeStatsDefinitionDTO& dto) const
{
    auto* stats = _parser.GetOrCreate<UpgradeStatsDefinition>(dto.definition_id());
    if (!stats)
        return nullptr;

    stats->Levels = _parser.ParseList(dto.stats(), [this](const auto& stat) { return ParseStat(stat); });
    return stats;
}

const UpgradeLevelsDefinition* UpgradeDefinitionParser::Parse(const UpgradeLevelsDefinitionDTO& dto) const
{
    auto* levels = _parser.GetOrCreate<UpgradeLevelsDefinition>(dto.definition_id());
    if (!levels)
        return nullptr;

    levels->Levels = _parser.ParseList(dto.levels(), [this](const auto& level) { return ParseLevel(level); });
    return levels;
}

const UpgradeStatDefinition* UpgradeDefinitionParser::ParseStat(const UpgradeStatDefinitionDTO& dto) const
{
    auto& stat = _parser.CreateUnkeyed<UpgradeStatDefinition>();
    stat.Level = dto.level();
    stat.MinTargetLevel = dto.minlevel();
    // Requirements are parsed in place from this record, whereas the buffs below are links by id.
    stat.Requirements = _parser.ParseAny<IRequirement>(dto.requirements());
    stat.Buffs = _parser.GetOrCreateAll<BuffDefinition>(dto.buff_definition_ids());
    return &stat;
}

const UpgradeLevelDefinition* UpgradeDefinitionParser::ParseLevel(const UpgradeLevelDefinitionDTO& dto) const
{
    // Checked first, because a missing process would otherwise read as an empty one.
    RequireField(dto.has_process(), dto, "process");
    auto& level = _parser.CreateUnkeyed<UpgradeLevelDefinition>();
    level.Process = ProcessDefinitionParser(_parser).Parse(dto.process());
    return &level;
}

} // namespace Zavrinto::Game
