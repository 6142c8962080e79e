/*
 * Turns building messages into definitions: a building's costs, income and milestones, the rewards
 * for milestones, and the slots that tie a building to its automation requirement. Buildings and
 * reward lists have ids and are refilled in place, while slots and milestones are new objects on
 * each parse. A slot only refers to its building, which may still be a placeholder at that point.
 */
#include "game/design/parsers/BuildingDefinitionParser.h"

#include "game/design/parsers/ManagerDefinitionParser.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"

namespace Zavrinto::Game {

const BuildingDefinition* BuildingDefinitionParser::Parse(const BuildingDefinitionDTO& dto) const
{
    // Both checks come before GetOrCreate, so a message that lacks a cost throws before any
    // building is created or changed.
    RequireField(dto.has_constructioncost(), dto, "constructionCost");
    RequireField(dto.has_basecost(), dto, "baseCost");
    auto* building = _parser.GetOrCreate<BuildingDefinition>(dto.id());
    if (!building)
        return nullptr;

    building->SetAssetId(dto.assetid());
    building->ConstructionCost = IdleNumberDtoConverter::Convert(dto.constructioncost());
    building->BaseCost = IdleNumberDtoConverter::Convert(dto.basecost());
    building->CostFactor = dto.costfactor();
    building->CostExponent = dto.costexponent();
    building->IncomeFactor = dto.incomefactor();
    building->CycleDuration = DtoConverterHelper::ConvertDuration(dto.cycleduration());
    // Parsing a building again swaps in a list of new milestone objects, so a milestone pointer
    // kept from before is no longer one of the building's.
    building->BuildingMilestones = ParseMilestones(dto);
    building->BuildingType = dto.buildingtype();
    return building;
}

const BuildingMilestoneRewardListDefinition*
BuildingDefinitionParser::Parse(const BuildingMilestoneRewardListDTO& dto) const
{
    auto* list = _parser.GetOrCreate<BuildingMilestoneRewardListDefinition>(dto.id());
    if (!list)
        return nullptr;

    // The list object survives from one parse to the next; without this, a second parse would add
    // its rewards after the old ones.
    list->MilestoneRewards.clear();
    for (const BuildingMilestoneRewardDTO& entry : dto.milestonerewards()) {
        BuildingMilestoneRewardDefinition& reward = list->MilestoneRewards.emplace_back();
        reward.Index = entry.index();
        // An entry without changes still gets its place in the list, with an empty default reward.
        if (entry.has_resourcechanges())
            reward.ResourceChangesVO = ConvertChanges(entry.resourcechanges());
    }
    return list;
}

const BuildingSlotDefinition*
BuildingDefinitionParser::ConvertBuildingSlotDefinitionDTO(const BuildingSlotDefinitionDTO& dto) const
{
    auto& slot = _parser.CreateUnkeyed<BuildingSlotDefinition>();
    slot.BuildingSlot = dto.buildingslot();
    slot.BuildingDefinition = ResolveRequired<BuildingDefinition>(dto.buildingdefinition());

    const AutomationRequirementDefinitionDTO& automation = dto.automationrequirementdefinition();
    // Protobuf reads an unset nested message as an empty one, so a slot without a requirement
    // shows up as an empty manager id, and the field keeps its default.
    if (!automation.manager_definition().definition_id().empty())
        slot.AutomationRequirementDefinition = ManagerDefinitionParser(_parser).Parse(automation);
    return &slot;
}

std::vector<const BuildingMilestoneDefinition*>
BuildingDefinitionParser::ParseMilestones(const BuildingDefinitionDTO& dto) const
{
    std::vector<const BuildingMilestoneDefinition*> milestones;
    float totalFactor = 1;
    for (const BuildingMilestoneDTO& entry : dto.buildingmilestones()) {
        // Each total takes in the entry itself and those before it in the message, whatever their
        // levels: factors of 2, 3 and 2 give totals of 2, 6 and 12.
        totalFactor *= entry.factor();
        auto& milestone = _parser.CreateUnkeyed<BuildingMilestoneDefinition>();
        milestone.Level = entry.level();
        milestone.Factor = entry.factor();
        milestone.TotalFactor = totalFactor;
        // Taken before the push, so the first milestone gets index 0.
        milestone.Index = static_cast<int>(milestones.size());
        milestones.push_back(&milestone);
    }
    return milestones;
}

} // namespace Zavrinto::Game
