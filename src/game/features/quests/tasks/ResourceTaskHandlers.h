#pragma once

#include "game/features/quests/QuestTaskMessages.h"
#include "game/features/quests/tasks/AbstractQuestTaskHandler.h"

namespace Zavrinto::Game {

// The player's own resources count for every quarter's tasks; idle currency counts only for its own quarter's.

/// Counts the gains of a resource.
class GetResourceTaskRelativeHandler final
    : public AbstractQuestTaskHandler<GetResourceTaskRelativeDefinition, QuestTaskMessages::ResourceUpdatedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts the gains of a resource, towards a multiple of the quarter's best production as the task opens.
class GetDynamicResourceTaskRelativeHandler final
    : public AbstractQuestTaskHandler<GetDynamicResourceTaskRelativeDefinition,
                                      QuestTaskMessages::ResourceUpdatedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
    std::optional<IdleNumber> GetCalculatedTargetValueInternal(const QuestlineDefinition& questline,
                                                               const Task& task) const override;
};

/// Counts what is spent of a resource.
class SpendResourceTaskRelativeHandler final
    : public AbstractQuestTaskHandler<SpendResourceTaskRelativeDefinition, QuestTaskMessages::ResourceUpdatedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

} // namespace Zavrinto::Game
