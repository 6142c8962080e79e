/*
 * Decides whether a task belongs to the quest line of a prestige level; a missing level or quest
 * line simply means no.
 */
#include "game/features/quests/tasks/AbstractQuestTaskHandler.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"

namespace Zavrinto::Game {

bool QuestlineContainsTask(const QuarterPrestigeDefinition* prestige, const QuestTaskDefinition& task)
{
    return prestige && prestige->QuestlineDefinition && prestige->QuestlineDefinition->ContainsQuestTask(task);
}

} // namespace Zavrinto::Game
