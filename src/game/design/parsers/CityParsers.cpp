/*
 * Fills the definitions of cities, quarters, prestige levels and production, along with the small
 * components, actions and requirements that go with them. A quarter's message carries its prestige
 * levels inside it, and each level carries its building slots, while quest lines, reward lists and
 * other quarters are reached by reference and may still be placeholders. Messages with an id
 * refill one shared object, and those without make a new object on each parse.
 */
#include "game/design/parsers/CityParsers.h"

#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/parsers/BuildingDefinitionParser.h"

namespace Zavrinto::Game {

const CityDefinition* CityDefinitionParser::Parse(const CityDefinitionDTO& dto) const
{
    RequireField(dto.has_initialquarter(), dto, "initialQuarter");
    auto* city = _parser.GetOrCreate<CityDefinition>(dto.definition_id());
    if (!city)
        return nullptr;

    // The reference must be present, but it need not lead to a quarter: ResolveIf then leaves
    // InitialQuarter null without an error.
    city->InitialQuarter = ResolveIf<QuarterDefinition>(dto.initialquarter());
    return city;
}

const QuarterDefinition* QuarterDefinitionParser::Parse(const QuarterDefinitionDTO& dto) const
{
    auto* quarter = _parser.GetOrCreate<QuarterDefinition>(dto.definition_id());
    if (!quarter)
        return nullptr;

    quarter->Width = dto.width();
    quarter->Height = dto.height();
    quarter->IsRotatable = dto.rotatable();
    quarter->Components = _parser.ParseAny<IQuarterDefinitionComponent>(dto.components());
    quarter->QuarterPrestigeDefinitions = _parser.ParseList(dto.prestigedefinitions(), [this](const auto& level) {
        // Leaving a level out would shift all that follow.
        RequireField(!level.definition_id().empty(), level, "definition_id");
        // This calls the overload for prestige levels, which gives null only for an empty id. The
        // check above has ruled that out, so every level keeps its place.
        return Parse(level);
    });
    // A quarter may do without this reference, so it is not checked for presence, and
    // RequiredQuarter is null when it leads to no quarter.
    quarter->RequiredQuarter = ResolveIf<QuarterDefinition>(dto.requiredquarter());
    return quarter;
}

const QuarterPrestigeDefinition* QuarterDefinitionParser::Parse(const QuarterPrestigeDefinitionDTO& dto) const
{
    // Protobuf would read a missing nested message as an empty one, so without these checks the
    // gap would go unreported. They come before GetOrCreate so that a bad message leaves an
    // existing level as it was.
    RequireField(dto.has_questline(), dto, "questline");
    RequireField(dto.has_buildingmilestonerewards(), dto, "buildingMilestoneRewards");
    RequireField(dto.has_initialquarterresources(), dto, "initialQuarterResources");
    RequireField(dto.has_quarterproductiondefinition(), dto, "quarterProductionDefinition");
    auto* level = _parser.GetOrCreate<QuarterPrestigeDefinition>(dto.definition_id());
    if (!level)
        return nullptr;

    level->SetAssetId(dto.asset_id());
    // Slots have no id, so parsing the level again builds new ones. A slot whose building cannot
    // be resolved throws, which abandons the whole level.
    level->BuildingSlotDefinitions = _parser.ParseList(dto.buildingslotdefinitions(), [this](const auto& slot) {
        return BuildingDefinitionParser(_parser).ConvertBuildingSlotDefinitionDTO(slot);
    });
    level->Components = _parser.ParseAny<IQuarterDefinitionComponent>(dto.components());
    level->QuestlineDefinition = ResolveAs<QuestlineDefinition>(dto.questline());
    level->BuildingMilestoneRewardListDefinition =
        ResolveAs<BuildingMilestoneRewardListDefinition>(dto.buildingmilestonerewards());
    level->InitialQuarterResources = ConvertChanges(dto.initialquarterresources());
    // A definition of another class gives null here, whereas the quest line and the reward list
    // above throw for one.
    level->QuarterProductionDefinition = ResolveIf<QuarterProductionDefinition>(dto.quarterproductiondefinition());
    level->PrestigeBuildingMultiplier = static_cast<float>(dto.prestigebuildingmultiplier());
    return level;
}

const QuarterProductionDefinition* QuarterDefinitionParser::Parse(const QuarterProductionDefinitionDTO& dto) const
{
    RequireField(dto.has_produced_resource(), dto, "produced_resource");
    auto* production = _parser.GetOrCreate<QuarterProductionDefinition>(dto.definition_id());
    if (!production)
        return nullptr;

    // Only the presence of the reference is enforced; GeneratedResource is null when it does not
    // lead to a resource.
    production->GeneratedResource = ResolveIf<ResourceDefinition>(dto.produced_resource());
    production->GenerationPerSecond = dto.generation_per_second();
    production->MinimumHarvestAmount = dto.min_harvest_amount();
    return production;
}

const ProductionDefinition* QuarterDefinitionParser::Parse(const ProductionDefinitionDTO& dto) const
{
    auto* production = _parser.GetOrCreate<ProductionDefinition>(dto.id());
    if (!production)
        return nullptr;

    production->InactiveProductionDuration = dto.inactive_production_duration();
    return production;
}

const AddQuarterAction* QuarterDefinitionParser::Parse(const AddQuarterActionDTO& dto) const
{
    auto& action = _parser.CreateUnkeyed<AddQuarterAction>();
    // A reference to something other than a quarter throws, but one of an unknown type leaves the
    // action with a null quarter.
    action.QuarterDefinition = ResolveAs<QuarterDefinition>(dto.quarter());
    return &action;
}

const CategoryDefinition* CategoryDefinitionParser::Parse(const CategoryDefinitionDTO& dto) const
{
    auto& category = _parser.CreateUnkeyed<CategoryDefinition>();
    category.Category = static_cast<QuarterCategoryEnumDTO>(dto.category());
    return &category;
}

const MainQuarterLevelDefinition* MainQuarterDefinitionParser::Parse(const MainQuarterLevelDefinitionDTO& dto) const
{
    // The message has no id to share an object by, so two messages with level 5 give two objects;
    // compare their Level, not their addresses.
    auto& component = _parser.CreateUnkeyed<MainQuarterLevelDefinition>();
    component.Level = dto.level();
    return &component;
}

const MainQuarterLevelRequirement* MainQuarterDefinitionParser::Parse(const MainQuarterLevelRequirementDTO& dto) const
{
    auto& requirement = _parser.CreateUnkeyed<MainQuarterLevelRequirement>();
    requirement.Level = dto.level();
    return &requirement;
}

} // namespace Zavrinto::Game
