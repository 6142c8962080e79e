#pragma once

#include "game/features/managers/ManagerMessages.h"
#include "game/features/quests/tasks/AbstractQuestTaskHandler.h"
#include "game/features/resources/ResourceMessages.h"

namespace Zavrinto::Game {

// Managers belong to the player, so these count in whichever quarter it happens. An unlock is one level.

/// Counts the cards and unlocks of any manager.
class GetManagerCardsTaskRelativeHandler final
    : public AbstractQuestTaskHandler<GetManagerCardsTaskRelativeDefinition, ResourceMessages::ResourceUpdatedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Follows the level of one manager.
class UpgradeManagerTaskAbsoluteHandler final
    : public AbstractQuestTaskHandler<UpgradeManagerTaskAbsoluteDefinition, ManagerMessages::ManagerUpgradedMessage> {
    IdleNumber GetInitialValueInternal(const QuestlineDefinition& questline, const Task& task) const override;
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts the levels that one manager gains.
class UpgradeManagerTaskRelativeHandler final
    : public AbstractQuestTaskHandler<UpgradeManagerTaskRelativeDefinition, ManagerMessages::ManagerUpgradedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

/// Counts the levels that any manager gains.
class UpgradeManagersTaskRelativeHandler final
    : public AbstractQuestTaskHandler<UpgradeManagersTaskRelativeDefinition, ManagerMessages::ManagerUpgradedMessage> {
    IdleNumber GetTaskProgressChange(const Message& message, const Task& task) const override;
};

} // namespace Zavrinto::Game
