#pragma once

#include "engine/container/Inject.h"
#include "game/features/quests/tasks/IQuestTaskHandler.h"

#include <map>

namespace Zavrinto::Game {

/// Finds the handler of a task's kind.
class IQuestTaskHandlerResolver {
public:
    virtual ~IQuestTaskHandlerResolver() = default;

    /// Logs an error and gives null when there is none.
    virtual const IQuestTaskHandler* GetMatchingHandler(const QuestTaskDefinition& task) const = 0;
};

/// Knows every handler that is bound in its context. Of two for one kind the later counts.
class QuestTaskHandlerResolver final : public IQuestTaskHandlerResolver {
public:
    QuestTaskHandlerResolver();

    const IQuestTaskHandler* GetMatchingHandler(const QuestTaskDefinition& task) const override;

private:
    std::map<QuestTaskKind, const IQuestTaskHandler*> _handlersByTaskType;
};

} // namespace Zavrinto::Game
