/*
 * Turns quest-line records of the design data into linked definition objects: a quest line gets
 * its process and quests, and a quest gets its slot and tasks. Objects that have an id come from
 * GetOrCreate on the shared parser, so records that name the same id are tied together by pointer.
 * The typed task overloads are thin: they forward to ParseTask, which checks the nested record,
 * finds the object, fills the part that depends on the task type and then calls
 * SetBaseQuestTaskData for the values that tasks share. A null from GetOrCreate is handed back to
 * the caller with nothing filled in.
 */
#include "game/design/parsers/QuestlineDefinitionParser.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/parsers/ProcessParsers.h"
#include "game/network/converters/IdleNumberDtoConverter.h"

namespace Zavrinto::Game {

const QuestlineDefinition* QuestlineDefinitionParser::Parse(const QuestlineDefinitionDTO& dto) const
{
    // An absent protobuf message reads as an empty default one, so without this check a missing
    // process would be parsed as if it were there. It comes before GetOrCreate, so the field is
    // tested before the quest line is touched.
    RequireField(dto.has_process(), dto, "process");
    auto* questline = _parser.GetOrCreate<QuestlineDefinition>(dto.id());
    if (!questline)
        return nullptr;

    questline->Components = _parser.ParseAny<QuestComponentDefinition>(dto.components());
    questline->ProcessDefinition = ProcessDefinitionParser(_parser).Parse(dto.process());
    return questline;
}

const QuestComponentDefinition* QuestlineDefinitionParser::Parse(const QuestComponentDTO& dto) const
{
    auto* quest = _parser.GetOrCreate<QuestComponentDefinition>(dto.id());
    if (!quest)
        return nullptr;

    quest->Slot = dto.slot();
    quest->QuestTaskDefinitions = _parser.ParseAny<QuestTaskDefinition>(dto.tasks());
    return quest;
}

const QuarterFinishRequirement* QuestlineDefinitionParser::Parse(const QuarterFinishRequirementDTO& dto) const
{
    // The requirement carries no id, so one object is made per record and nothing can refer to it
    // by name. CreateUnkeyed gives a reference, which is why no null check follows.
    auto& requirement = _parser.CreateUnkeyed<QuarterFinishRequirement>();
    requirement.AmountCompletedQuests = dto.amountcompletedquests();
    return &requirement;
}

// The id and the common values sit in the nested quest_task, while the building, manager, resource
// or milestone sits in the outer record. A task type that fits none of the branches below gets the
// common values alone.
template <class Task, class Dto>
const Task* QuestlineDefinitionParser::ParseTask(const Dto& dto) const
{
    RequireField(dto.has_quest_task(), dto, "quest_task");
    auto* task = _parser.GetOrCreate<Task>(dto.quest_task().id());
    if (!task)
        return nullptr;

    // Branches that do not apply are discarded at compile time, so a record type needs just the
    // target field of its own kind of task. The first match wins, so the order matters for a type
    // that would fit two.
    if constexpr (std::derived_from<Task, BuildingTaskDefinition>)
        task->BuildingDefinition = _parser.GetOrCreate<BuildingDefinition>(dto.building_definition_id());
    else if constexpr (std::derived_from<Task, ManagerTaskDefinition>)
        task->ManagerDefinition = _parser.GetOrCreate<ManagerDefinition>(dto.manager_definition_id());
    else if constexpr (std::derived_from<Task, ResourceTaskDefinition>)
        task->ResourceDefinition = _parser.GetOrCreate<ResourceDefinition>(dto.resource_definition_id());
    else if constexpr (std::same_as<Task, AchieveBuildingsMilestoneTaskAbsoluteDefinition>)
        task->TargetMilestone = dto.target_milestone();
    SetBaseQuestTaskData(*task, dto.quest_task());
    return task;
}

void QuestlineDefinitionParser::SetBaseQuestTaskData(QuestTaskDefinition& task, const QuestTaskDTO& dto) const
{
    task.SetAssetId(dto.asset_id());
    task.Value = IdleNumberDtoConverter::Convert(dto.value());
    // A protobuf number that was not sent reads as 0, so 0 counts as "not given" and the task
    // keeps the factor it already has; a 2 would replace it.
    if (dto.dynamicfactor() != 0)
        task.DynamicFactor = dto.dynamicfactor();
    task.ResourceChanges = ConvertChanges(dto.resourcechanges());
}

const AchieveBuildingMilestoneTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const AchieveBuildingMilestoneTaskAbsoluteDTO& dto) const
{
    // Task appears only in the return type and cannot be deduced, so it is named here, while Dto
    // follows from the argument.
    return ParseTask<AchieveBuildingMilestoneTaskAbsoluteDefinition>(dto);
}

const AchieveBuildingsMilestoneTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const AchieveBuildingsMilestoneTaskAbsoluteDTO& dto) const
{
    // Of the two milestone types, this one with the plural name passes the exact type test in
    // ParseTask and gets its TargetMilestone from the record.
    return ParseTask<AchieveBuildingsMilestoneTaskAbsoluteDefinition>(dto);
}

const AutomateBuildingTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const AutomateBuildingTaskAbsoluteDTO& dto) const
{
    return ParseTask<AutomateBuildingTaskAbsoluteDefinition>(dto);
}

const HaveBuildingTaskAbsoluteDefinition* QuestlineDefinitionParser::Parse(const HaveBuildingTaskAbsoluteDTO& dto) const
{
    return ParseTask<HaveBuildingTaskAbsoluteDefinition>(dto);
}

const UpgradeBuildingTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const UpgradeBuildingTaskAbsoluteDTO& dto) const
{
    return ParseTask<UpgradeBuildingTaskAbsoluteDefinition>(dto);
}

const UpgradeBuildingsTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const UpgradeBuildingsTaskAbsoluteDTO& dto) const
{
    return ParseTask<UpgradeBuildingsTaskAbsoluteDefinition>(dto);
}

const UpgradeManagerTaskAbsoluteDefinition*
QuestlineDefinitionParser::Parse(const UpgradeManagerTaskAbsoluteDTO& dto) const
{
    return ParseTask<UpgradeManagerTaskAbsoluteDefinition>(dto);
}

const UpgradeManagerTaskRelativeDefinition*
QuestlineDefinitionParser::Parse(const UpgradeManagerTaskRelativeDTO& dto) const
{
    return ParseTask<UpgradeManagerTaskRelativeDefinition>(dto);
}

const UpgradeManagersTaskRelativeDefinition*
QuestlineDefinitionParser::Parse(const UpgradeManagersTaskRelativeDTO& dto) const
{
    return ParseTask<UpgradeManagersTaskRelativeDefinition>(dto);
}

const GetResourceTaskRelativeDefinition* QuestlineDefinitionParser::Parse(const GetResourceTaskRelativeDTO& dto) const
{
    return ParseTask<GetResourceTaskRelativeDefinition>(dto);
}

const GetDynamicResourceTaskRelativeDefinition*
QuestlineDefinitionParser::Parse(const GetDynamicResourceTaskRelativeDTO& dto) const
{
    return ParseTask<GetDynamicResourceTaskRelativeDefinition>(dto);
}

const SpendResourceTaskRelativeDefinition*
QuestlineDefinitionParser::Parse(const SpendResourceTaskRelativeDTO& dto) const
{
    return ParseTask<SpendResourceTaskRelativeDefinition>(dto);
}

const GetManagerCardsTaskRelativeDefinition*
QuestlineDefinitionParser::Parse(const GetManagerCardsTaskRelativeDTO& dto) const
{
    return ParseTask<GetManagerCardsTaskRelativeDefinition>(dto);
}

} // namespace Zavrinto::Game
