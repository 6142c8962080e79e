/*
 * Declares one Parse overload per record type, so the static type of the record picks the
 * definition that is built. The overloads for quest lines, quests and requirements do their own
 * work, and those for tasks share the private template. Results are pointers to const: the parser
 * fills the objects, and callers read them.
 */
#pragma once

#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

/// Parses quest lines, their quests and tasks. The definition inside a quest-line push goes through it too.
class QuestlineDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // Null when no object could be had for the id.
    const QuestlineDefinition* Parse(const QuestlineDefinitionDTO& dto) const;
    const QuestComponentDefinition* Parse(const QuestComponentDTO& dto) const;
    const QuarterFinishRequirement* Parse(const QuarterFinishRequirementDTO& dto) const;

    // A new kind of task needs an overload here that forwards to ParseTask, and a branch in
    // ParseTask if its record has a target field of its own.
    const AchieveBuildingMilestoneTaskAbsoluteDefinition*
    Parse(const AchieveBuildingMilestoneTaskAbsoluteDTO& dto) const;
    const AchieveBuildingsMilestoneTaskAbsoluteDefinition*
    Parse(const AchieveBuildingsMilestoneTaskAbsoluteDTO& dto) const;
    const AutomateBuildingTaskAbsoluteDefinition* Parse(const AutomateBuildingTaskAbsoluteDTO& dto) const;
    const HaveBuildingTaskAbsoluteDefinition* Parse(const HaveBuildingTaskAbsoluteDTO& dto) const;
    const UpgradeBuildingTaskAbsoluteDefinition* Parse(const UpgradeBuildingTaskAbsoluteDTO& dto) const;
    const UpgradeBuildingsTaskAbsoluteDefinition* Parse(const UpgradeBuildingsTaskAbsoluteDTO& dto) const;
    const UpgradeManagerTaskAbsoluteDefinition* Parse(const UpgradeManagerTaskAbsoluteDTO& dto) const;
    const UpgradeManagerTaskRelativeDefinition* Parse(const UpgradeManagerTaskRelativeDTO& dto) const;
    const UpgradeManagersTaskRelativeDefinition* Parse(const UpgradeManagersTaskRelativeDTO& dto) const;
    const GetResourceTaskRelativeDefinition* Parse(const GetResourceTaskRelativeDTO& dto) const;
    const GetDynamicResourceTaskRelativeDefinition* Parse(const GetDynamicResourceTaskRelativeDTO& dto) const;
    const SpendResourceTaskRelativeDefinition* Parse(const SpendResourceTaskRelativeDTO& dto) const;
    const GetManagerCardsTaskRelativeDefinition* Parse(const GetManagerCardsTaskRelativeDTO& dto) const;

private:
    // The body is in the source file, which works because the overloads that instantiate it are
    // there too; a call from another source file would not link.
    template <class Task, class Dto>
    const Task* ParseTask(const Dto& dto) const;
    // Takes the nested record, not the outer one, and expects a task that already exists.
    void SetBaseQuestTaskData(QuestTaskDefinition& task, const QuestTaskDTO& dto) const;
};

} // namespace Zavrinto::Game
