/*
 * Builds managers with their levels, the resource trait that points to a manager, and the
 * automation requirement of a building. Managers are looked up by id, while traits, requirements
 * and levels have no id and are created anew for each message.
 */
#include "game/design/parsers/ManagerDefinitionParser.h"

#include "game/design/definitions/DefinitionSet.h"
#include "game/design/parsers/BuffDefinitionParser.h"
#include "game/network/converters/IdleNumberDtoConverter.h"

namespace Zavrinto::Game {

const ManagerDefinition* ManagerDefinitionParser::Parse(const ManagerDefinitionDTO& dto) const
{
    auto* manager = _parser.GetOrCreate<ManagerDefinition>(dto.definition_id());
    if (!manager)
        return nullptr;

    manager->SetAssetId(dto.asset_id());
    manager->Rarity = dto.rarity();
    manager->BuildingType = dto.buildingtype();
    manager->BuffTargetSet = ResolveAs<DefinitionSet>(dto.bufftargetset());
    manager->ManagerLevels.clear();
    // Levels are keyed by their number, not by their position. If two entries both say level 3,
    // the later one replaces the earlier one in the map.
    for (const ManagerLevelDefinitionDTO& level : dto.manager_levels())
        manager->ManagerLevels.insert_or_assign(level.level(), ParseLevel(level));
    return manager;
}

const ManagerResourceTrait* ManagerDefinitionParser::Parse(const ManagerResourceTraitDTO& dto) const
{
    auto& trait = _parser.CreateUnkeyed<ManagerResourceTrait>();
    // A reference to anything but a manager gives null here, whereas the automation requirement
    // below asks for its manager through ResolveRequired.
    trait.Manager = ResolveIf<ManagerDefinition>(dto.manager());
    trait.Type = dto.type();
    return &trait;
}

const AutomationRequirementDefinition*
ManagerDefinitionParser::Parse(const AutomationRequirementDefinitionDTO& dto) const
{
    RequireField(dto.has_cost(), dto, "cost");
    auto& requirement = _parser.CreateUnkeyed<AutomationRequirementDefinition>();
    requirement.ManagerDefinition = ResolveRequired<ManagerDefinition>(dto.manager_definition());
    requirement.Cost = IdleNumberDtoConverter::Convert(dto.cost());
    requirement.Level = dto.level();
    return &requirement;
}

// Makes a new object on each call, so parsing a manager again fills its map with new levels. The
// buff parser shares this parser's service, so the buffs are parsed through the same one.
const ManagerLevelDefinition* ManagerDefinitionParser::ParseLevel(const ManagerLevelDefinitionDTO& dto) const
{
    auto& level = _parser.CreateUnkeyed<ManagerLevelDefinition>();
    level.BuffDefinition = BuffDefinitionParser(_parser).ParseBuffDefinitions(dto.buff_definitions());
    level.Level = dto.level();
    level.Costs = ConvertChanges(dto.costs());
    return &level;
}

} // namespace Zavrinto::Game
