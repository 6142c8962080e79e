/*
 * Turns quest lines and task progress into value objects that point at their definitions. A quest
 * line carries its whole definition, which is parsed on the spot, whereas a task only refers to
 * one that is resolved through the general parser. Entries without a usable definition are dropped
 * from the lists, but a definition of the wrong type throws and so ends the conversion of the
 * whole list.
 */
#include "game/network/converters/QuestlineDtoConverter.h"

#include "game/design/parsers/GeneralDefinitionParser.h"
#include "game/design/parsers/QuestlineDefinitionParser.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/IdleNumberDtoConverter.h"

namespace Zavrinto::Game {

using google::protobuf::RepeatedPtrField;

std::vector<QuestlinePtr> QuestlineDtoConverter::Convert(const RepeatedPtrField<QuestlineDTO>& dtos) const
{
    std::vector<QuestlinePtr> questlines;
    for (const QuestlineDTO& dto : dtos) {
        ConversionChecks::RequireField(dto.has_definition(), "QuestlineDTO.definition");
        // The value object gets a plain pointer and does not own the definition, which must live
        // at least as long as the quest line.
        if (const QuestlineDefinition* definition = _definitionParser.Parse(dto.definition()))
            questlines.push_back(std::make_shared<QuestlineVO>(QuestlineVO{dto.state(), definition}));
    }
    return questlines;
}

std::vector<TaskProgressionPtr> QuestlineDtoConverter::Convert(const RepeatedPtrField<TaskProgressionDTO>& dtos) const
{
    std::vector<TaskProgressionPtr> progressions;
    for (const TaskProgressionDTO& dto : dtos) {
        if (TaskProgressionPtr progression = Convert(dto))
            progressions.push_back(std::move(progression));
    }
    return progressions;
}

TaskProgressionPtr QuestlineDtoConverter::Convert(const TaskProgressionDTO& dto) const
{
    ConversionChecks::RequireField(dto.has_task_definition(), "TaskProgressionDTO.task_definition");
    // Null means that the reference could not be resolved; the task is then skipped rather than
    // treated as an error.
    const GameDefinition* definition = _references.ConvertDefinitionReference(dto.task_definition());
    if (!definition) {
        ConversionChecks::LogSkipped(dto.task_definition().definition_id(), "its kind of task is unknown");
        return nullptr;
    }
    // The reference can lead to any kind of GameDefinition, so the type is tested at run time; a
    // static cast would accept a definition that is no quest task.
    const auto* task = dynamic_cast<const QuestTaskDefinition*>(definition);
    if (!task)
        throw WireFormatError("'" + definition->DefinitionId + "' is no quest task.");

    auto progression = std::make_shared<TaskProgressionVO>();
    progression->TaskDefinition = task;
    progression->Progress = IdleNumberDtoConverter::Convert(dto.progress());
    progression->State = dto.state();
    // Set only when sent, so a missing target value is not mistaken for a target of zero.
    if (dto.has_calculatedtargetvalue())
        progression->CalculatedTargetValue = IdleNumberDtoConverter::Convert(dto.calculatedtargetvalue());
    return progression;
}

} // namespace Zavrinto::Game
