/*
 * Sorts the bound handlers by task kind once, at construction, and answers each lookup from that
 * map.
 */
#include "game/features/quests/tasks/QuestTaskHandlerResolver.h"

#include "engine/core/Format.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

QuestTaskHandlerResolver::QuestTaskHandlerResolver()
{
    // The map borrows the handlers, so they must outlive the resolver. Plain assignment is what
    // lets a later handler replace an earlier one of the same kind.
    for (const IQuestTaskHandler* handler : InjectAll<IQuestTaskHandler>().Get())
        _handlersByTaskType[handler->GetQuestTaskDefinitionType()] = handler;
}

const IQuestTaskHandler* QuestTaskHandlerResolver::GetMatchingHandler(const QuestTaskDefinition& task) const
{
    if (const auto found = _handlersByTaskType.find(task.Kind()); found != _handlersByTaskType.end())
        return found->second;
    Core::CoreLogger::Error(LoggerGame::Game_Error, Format("No task handler for task '{0}' of type '{1}'",
                                                           task.DefinitionId, ShortTypeName(typeid(task))));
    return nullptr;
}

} // namespace Zavrinto::Game
