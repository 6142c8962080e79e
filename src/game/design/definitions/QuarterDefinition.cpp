/*
 * Answers questions about a quarter and its prestige levels by searching their components, slots
 * and quest line. Slots can be found by building id or by slot value, and the first match in list
 * order wins. The category methods share one lookup that reports a quarter lacking the component.
 */
#include "game/design/definitions/QuarterDefinition.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

namespace {

// Logs on every call that finds nothing, so asking repeatedly about such a quarter repeats the
// error. The callers must still handle null.
const CategoryDefinition* FindCategory(const QuarterDefinition& quarter)
{
    const auto* category = quarter.GetComponent<CategoryDefinition>();
    if (!category)
        Core::CoreLogger::Error(LoggerGame::Game_Definitions, "Quarter without category: " + quarter.DefinitionId);
    return category;
}

} // namespace

const ProductionDefinition* QuarterPrestigeDefinition::GetProductionDefinition() const
{
    return GetComponent<ProductionDefinition>();
}

BuildingSlotEnum QuarterPrestigeDefinition::GetSlot(std::string_view buildingDefinitionId) const
{
    for (const BuildingSlotDefinition* slot : BuildingSlotDefinitions) {
        if (slot->BuildingDefinition->DefinitionId == buildingDefinitionId)
            return slot->BuildingSlot;
    }
    return {};
}

const BuildingSlotDefinition* QuarterPrestigeDefinition::GetBuildingSlotDefinition(BuildingSlotEnum slot) const
{
    for (const BuildingSlotDefinition* definition : BuildingSlotDefinitions) {
        if (definition->BuildingSlot == slot)
            return definition;
    }
    return nullptr;
}

int QuarterPrestigeDefinition::GetRequiredQuestsAmountForCompletion() const
{
    // Both links may be absent, so they are checked in this order before the finish requirements
    // are read.
    if (!QuestlineDefinition || !QuestlineDefinition->ProcessDefinition)
        return 0;
    const auto* requirement = QuestlineDefinition->ProcessDefinition->Finish.GetRequirement<QuarterFinishRequirement>();
    // A finish step without this kind of requirement counts as 0 quests.
    return requirement ? static_cast<int>(requirement->AmountCompletedQuests) : 0;
}

QuarterCategoryEnumDTO QuarterDefinition::GetCategory() const
{
    const CategoryDefinition* component = FindCategory(*this);
    return component ? component->Category : QuarterCategoryEnumDTO{};
}

bool QuarterDefinition::HasCategory(QuarterCategoryEnumDTO category) const
{
    const CategoryDefinition* component = FindCategory(*this);
    // A missing category matches nothing, not even the default value that GetCategory would return
    // for it.
    return component && component->Category == category;
}

} // namespace Zavrinto::Game
