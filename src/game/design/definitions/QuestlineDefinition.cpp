/*
 * Searches the tasks of one quest after another for a definition id, stopping at the first match,
 * so a miss costs a look at every task.
 */
#include "game/design/definitions/QuestlineDefinition.h"

#include "game/design/definitions/QuestTaskDefinition.h"

namespace Zavrinto::Game {

bool QuestlineDefinition::ContainsQuestTask(const QuestTaskDefinition& task) const
{
    for (const QuestComponentDefinition* quest : Components) {
        for (const QuestTaskDefinition* candidate : quest->QuestTaskDefinitions) {
            if (candidate->DefinitionId == task.DefinitionId)
                return true;
        }
    }
    return false;
}

} // namespace Zavrinto::Game
